; Dialog znaèky Sloupec tabulky: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=201
Width=363
Tagname=Sloupec tabulky
Syntaxe=<COL SPAN="xspan" WIDTH="xwidth" ALIGN="xalign" VALIGN="xvalign">

[OBJEKTY]
Objekt1=LABEL||Poèet sloupcù (span):|15|8||120
Objekt2=EDIT|xspan||12|130|21|60
Objekt3=LABEL||Šíøka (width):|41|8||120
Objekt4=EDIT|xwidth||38|130|21|60
Objekt5=LABEL||Zarovnání (align):|67|8||120
Objekt6=COMBOBOX|xalign|left;center;right;justify;char;|64|130|21|100
Objekt7=LABEL||Svisle (valign):|93|8||120
Objekt8=COMBOBOX|xvalign|top;middle;bottom;baseline;|90|130|21|100
