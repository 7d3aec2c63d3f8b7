; Dialog znaËky Vodorovn· Ë·ra: [Global] velikost, titulek a öablona znaËky,
; [OBJEKTY] ovl·dacÌ prvky: typ|jmÈno|text|naho¯e|vlevo|v˝öka|öÌ¯ka
[Global]
Height=225
Width=343
Tagname=Vodorovn· Ë·ra
Syntaxe=<HR SIZE="xsize" WIDTH="xwidth" ALIGN="xalign" COLOR="xcolor" NOSHADE>

[OBJEKTY]
Objekt1=LABEL||Tlouöùka (size):|15|8|
Objekt2=EDIT|xsize||12|110|21|60
Objekt3=LABEL||DÈlka (width):|41|8|
Objekt4=EDIT|xwidth||38|110|21|60
Objekt5=LABEL||Zarovn·nÌ (align):|67|8|
Objekt6=COMBOBOX|xalign|left;center;right;|64|110|21|100
Objekt7=LABEL||Barva (color):|93|8|
Objekt8=COLORGRID|xcolor||91|110|20|176
Objekt9=BARVAPANEL|_xcolor||91|292|20|24
Objekt10=CHECKBOX|NOSHADE|Bez stÌnu (noshade)|118|110|17|200
