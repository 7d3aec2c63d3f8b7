; Dialog znaèky Tabulka: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=279
Width=363
Tagname=Tabulka
Syntaxe=<TABLE BORDER="xborder" WIDTH="xwidth" CELLPADDING="xcellpadding" CELLSPACING="xcellspacing" ALIGN="xalign" BGCOLOR="xbgcolor" SUMMARY="xsummary"></TABLE>

[OBJEKTY]
Objekt1=LABEL||Okraj (border):|15|8||120
Objekt2=EDIT|xborder||12|130|21|60
Objekt3=LABEL||Šíøka (width):|41|8||120
Objekt4=EDIT|xwidth||38|130|21|60
Objekt5=LABEL||Odsazení bunìk:|67|8||120
Objekt6=EDIT|xcellpadding||64|130|21|60
Objekt7=LABEL||Mezery mezi buòkami:|93|8||120
Objekt8=EDIT|xcellspacing||90|130|21|60
Objekt9=LABEL||Zarovnání (align):|119|8||120
Objekt10=COMBOBOX|xalign|left;center;right;|116|130|21|100
Objekt11=LABEL||Pozadí (bgcolor):|145|8||120
Objekt12=COLORGRID|xbgcolor||143|130|20|176
Objekt13=BARVAPANEL|_xbgcolor||143|312|20|24
Objekt14=LABEL||Shrnutí (summary):|171|8||120
Objekt15=EDIT|xsummary||168|130|21|200
