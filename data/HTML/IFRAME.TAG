; Dialog znaèky Vložený rám: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=279
Width=343
Tagname=Vložený rám
Syntaxe=<IFRAME SRC="xsrc" NAME="xname" WIDTH="xwidth" HEIGHT="xheight" SCROLLING="xscrolling" FRAMEBORDER="xframeborder" ALIGN="xalign"></IFRAME>

[OBJEKTY]
Objekt1=LABEL||Stránka (src):|15|8|
Objekt2=FILENAME|xsrc||12|110|21|200
Objekt3=LABEL||Jméno (name):|41|8|
Objekt4=EDIT|xname||38|110|21|200
Objekt5=LABEL||Šíøka (width):|67|8|
Objekt6=EDIT|xwidth||64|110|21|60
Objekt7=LABEL||Výška (height):|93|8|
Objekt8=EDIT|xheight||90|110|21|60
Objekt9=LABEL||Posuvníky:|119|8|
Objekt10=COMBOBOX|xscrolling|auto;yes;no;|116|110|21|80
Objekt11=LABEL||Rámeèek:|145|8|
Objekt12=COMBOBOX|xframeborder|1;0;|142|110|21|60
Objekt13=LABEL||Zarovnání (align):|171|8|
Objekt14=COMBOBOX|xalign|left;right;top;middle;bottom;|168|110|21|100
