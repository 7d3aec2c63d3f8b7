; Dialog znaèky Styly: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=149
Width=363
Tagname=Styly
Syntaxe=<STYLE TYPE="xtype" MEDIA="xmedia"></STYLE>

[OBJEKTY]
Objekt1=LABEL||Typ (type):|15|8||120
Objekt2=COMBOBOX|xtype|text/css;|12|130|21|200
Objekt3=LABEL||Médium (media):|41|8||120
Objekt4=COMBOBOX|xmedia|all;screen;print;handheld;|38|130|21|120
