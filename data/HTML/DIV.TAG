; Dialog znaèky Oddíl: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=201
Width=363
Tagname=Oddíl
Syntaxe=<DIV ALIGN="xalign" CLASS="xclass" ID="xid" STYLE="xstyle"></DIV>

[OBJEKTY]
Objekt1=LABEL||Zarovnání (align):|15|8||120
Objekt2=COMBOBOX|xalign|left;center;right;justify;|12|130|21|100
Objekt3=LABEL||Tøída (class):|41|8||120
Objekt4=EDIT|xclass||38|130|21|200
Objekt5=LABEL||Identifikátor (id):|67|8||120
Objekt6=EDIT|xid||64|130|21|200
Objekt7=LABEL||Styl (style):|93|8||120
Objekt8=EDIT|xstyle||90|130|21|200
