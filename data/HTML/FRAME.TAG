; Dialog znaèky Rám: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=277
Width=343
Tagname=Rám
Syntaxe=<FRAME SRC="xsrc" NAME="xname" SCROLLING="xscrolling" FRAMEBORDER="xframeborder" MARGINWIDTH="xmarginwidth" MARGINHEIGHT="xmarginheight" NORESIZE>

[OBJEKTY]
Objekt1=LABEL||Stránka (src):|15|8|
Objekt2=FILENAME|xsrc||12|110|21|200
Objekt3=LABEL||Jméno (name):|41|8|
Objekt4=EDIT|xname||38|110|21|200
Objekt5=LABEL||Posuvníky:|67|8|
Objekt6=COMBOBOX|xscrolling|auto;yes;no;|64|110|21|80
Objekt7=LABEL||Rámeèek:|93|8|
Objekt8=COMBOBOX|xframeborder|1;0;|90|110|21|60
Objekt9=LABEL||Okraj vodorovnì:|119|8|
Objekt10=EDIT|xmarginwidth||116|110|21|60
Objekt11=LABEL||Okraj svisle:|145|8|
Objekt12=EDIT|xmarginheight||142|110|21|60
Objekt13=CHECKBOX|NORESIZE|Nemìnit velikost (noresize)|170|110|17|200
