; Dialog znaèky Základní písmo: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=175
Width=363
Tagname=Základní písmo
Syntaxe=<BASEFONT FACE="xface" SIZE="xsize" COLOR="xcolor">

[OBJEKTY]
Objekt1=LABEL||Písmo (face):|15|8||120
Objekt2=FONTCOMBO|xface||12|130|21|200
Objekt3=LABEL||Velikost (size):|41|8||120
Objekt4=COMBOBOX|xsize|1;2;3;4;5;6;7;+1;+2;-1;-2;|38|130|21|80
Objekt5=LABEL||Barva (color):|67|8||120
Objekt6=COLORGRID|xcolor||65|130|20|176
Objekt7=BARVAPANEL|_xcolor||65|312|20|24
