; Dialog znaèky Buòka tabulky: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=303
Width=363
Tagname=Buòka tabulky
Syntaxe=<TD ALIGN="xalign" VALIGN="xvalign" WIDTH="xwidth" HEIGHT="xheight" COLSPAN="xcolspan" ROWSPAN="xrowspan" BGCOLOR="xbgcolor" NOWRAP></TD>

[OBJEKTY]
Objekt1=LABEL||Zarovnání (align):|15|8||120
Objekt2=COMBOBOX|xalign|left;center;right;justify;|12|130|21|100
Objekt3=LABEL||Svisle (valign):|41|8||120
Objekt4=COMBOBOX|xvalign|top;middle;bottom;baseline;|38|130|21|100
Objekt5=LABEL||Šíøka (width):|67|8||120
Objekt6=EDIT|xwidth||64|130|21|60
Objekt7=LABEL||Výška (height):|93|8||120
Objekt8=EDIT|xheight||90|130|21|60
Objekt9=LABEL||Pøes sloupce:|119|8||120
Objekt10=EDIT|xcolspan||116|130|21|60
Objekt11=LABEL||Pøes øádky:|145|8||120
Objekt12=EDIT|xrowspan||142|130|21|60
Objekt13=LABEL||Pozadí (bgcolor):|171|8||120
Objekt14=COLORGRID|xbgcolor||169|130|20|176
Objekt15=BARVAPANEL|_xbgcolor||169|312|20|24
Objekt16=CHECKBOX|NOWRAP|Nezalamovat text (nowrap)|196|130|17|200
