; Dialog znaèky Rám: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=277
Width=363
Tagname=Rám
Syntaxe=<FRAME SRC="xsrc" NAME="xname" SCROLLING="xscrolling" FRAMEBORDER="xframeborder" MARGINWIDTH="xmarginwidth" MARGINHEIGHT="xmarginheight" NORESIZE>

[OBJEKTY]
Objekt1=LABEL||Stránka (src):|15|8||120
Objekt2=FILENAME|xsrc||12|130|21|200
Objekt3=LABEL||Jméno (name):|41|8||120
Objekt4=EDIT|xname||38|130|21|200
Objekt5=LABEL||Posuvníky:|67|8||120
Objekt6=COMBOBOX|xscrolling|auto;yes;no;|64|130|21|80
Objekt7=LABEL||Rámeèek:|93|8||120
Objekt8=COMBOBOX|xframeborder|1;0;|90|130|21|60
Objekt9=LABEL||Okraj vodorovnì:|119|8||120
Objekt10=EDIT|xmarginwidth||116|130|21|60
Objekt11=LABEL||Okraj svisle:|145|8||120
Objekt12=EDIT|xmarginheight||142|130|21|60
Objekt13=CHECKBOX|NORESIZE|Nemìnit velikost (noresize)|170|130|17|200
