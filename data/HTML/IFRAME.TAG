; Dialog znaèky Vložený rám: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=279
Width=363
Tagname=Vložený rám
Syntaxe=<IFRAME SRC="xsrc" NAME="xname" WIDTH="xwidth" HEIGHT="xheight" SCROLLING="xscrolling" FRAMEBORDER="xframeborder" ALIGN="xalign"></IFRAME>

[OBJEKTY]
Objekt1=LABEL||Stránka (src):|15|8||120
Objekt2=FILENAME|xsrc||12|130|21|200
Objekt3=LABEL||Jméno (name):|41|8||120
Objekt4=EDIT|xname||38|130|21|200
Objekt5=LABEL||Šíøka (width):|67|8||120
Objekt6=EDIT|xwidth||64|130|21|60
Objekt7=LABEL||Výška (height):|93|8||120
Objekt8=EDIT|xheight||90|130|21|60
Objekt9=LABEL||Posuvníky:|119|8||120
Objekt10=COMBOBOX|xscrolling|auto;yes;no;|116|130|21|80
Objekt11=LABEL||Rámeèek:|145|8||120
Objekt12=COMBOBOX|xframeborder|1;0;|142|130|21|60
Objekt13=LABEL||Zarovnání (align):|171|8||120
Objekt14=COMBOBOX|xalign|left;right;top;middle;bottom;|168|130|21|100
