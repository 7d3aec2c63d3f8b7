; Dialog znaèky Obrázek: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=317
Width=553
Tagname=Obrázek
Syntaxe=<IMG SRC="xsrc" ALT="xalt" WIDTH="xwidth" HEIGHT="xheight" BORDER="xborder" ALIGN="xalign" HSPACE="xhspace" VSPACE="xvspace">

[OBJEKTY]
Objekt1=LABEL||Obrázek (src):|15|8||120
Objekt2=PICTURENAME|xsrc||12|130|21|200
Objekt3=LABEL||Popis (alt):|41|8||120
Objekt4=EDIT|xalt||38|130|21|200
Objekt5=BEVEL|||68|8|2|322
Objekt6=LABEL||Šíøka (width):|79|8||120
Objekt7=EDIT|xwidth||76|130|21|60
Objekt8=LABEL||Výška (height):|105|8||120
Objekt9=EDIT|xheight||102|130|21|60
Objekt10=LABEL||Okraj (border):|131|8||120
Objekt11=EDIT|xborder||128|130|21|60
Objekt12=LABEL||Zarovnání (align):|157|8||120
Objekt13=COMBOBOX|xalign|left;right;top;middle;bottom;|154|130|21|100
Objekt14=LABEL||Mezera vodorovnì:|183|8||120
Objekt15=EDIT|xhspace||180|130|21|60
Objekt16=LABEL||Mezera svisle:|209|8||120
Objekt17=EDIT|xvspace||206|130|21|60
Objekt18=LABEL||Náhled:|12|350|
Objekt19=IMAGE|imageview||32|350|170|170
