; Dialog znaèky Øádek tabulky: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=175
Width=363
Tagname=Øádek tabulky
Syntaxe=<TR ALIGN="xalign" VALIGN="xvalign" BGCOLOR="xbgcolor"></TR>

[OBJEKTY]
Objekt1=LABEL||Zarovnání (align):|15|8||120
Objekt2=COMBOBOX|xalign|left;center;right;|12|130|21|100
Objekt3=LABEL||Svisle (valign):|41|8||120
Objekt4=COMBOBOX|xvalign|top;middle;bottom;baseline;|38|130|21|100
Objekt5=LABEL||Pozadí (bgcolor):|67|8||120
Objekt6=COLORGRID|xbgcolor||65|130|20|176
Objekt7=BARVAPANEL|_xbgcolor||65|312|20|24
