; Dialog znaËky Vodorovn· Ë·ra: [Global] velikost, titulek a öablona znaËky,
; [OBJEKTY] ovl·dacÌ prvky: typ|jmÈno|text|naho¯e|vlevo|v˝öka|öÌ¯ka
[Global]
Height=225
Width=363
Tagname=Vodorovn· Ë·ra
Syntaxe=<HR SIZE="xsize" WIDTH="xwidth" ALIGN="xalign" COLOR="xcolor" NOSHADE>

[OBJEKTY]
Objekt1=LABEL||Tlouöùka (size):|15|8||120
Objekt2=EDIT|xsize||12|130|21|60
Objekt3=LABEL||DÈlka (width):|41|8||120
Objekt4=EDIT|xwidth||38|130|21|60
Objekt5=LABEL||Zarovn·nÌ (align):|67|8||120
Objekt6=COMBOBOX|xalign|left;center;right;|64|130|21|100
Objekt7=LABEL||Barva (color):|93|8||120
Objekt8=COLORGRID|xcolor||91|130|20|176
Objekt9=BARVAPANEL|_xcolor||91|312|20|24
Objekt10=CHECKBOX|NOSHADE|Bez stÌnu (noshade)|118|130|17|200
