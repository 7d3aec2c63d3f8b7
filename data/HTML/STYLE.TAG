; Dialog znaèky Styly: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=149
Width=343
Tagname=Styly
Syntaxe=<STYLE TYPE="xtype" MEDIA="xmedia"></STYLE>

[OBJEKTY]
Objekt1=LABEL||Typ (type):|15|8|
Objekt2=COMBOBOX|xtype|text/css;|12|110|21|200
Objekt3=LABEL||Médium (media):|41|8|
Objekt4=COMBOBOX|xmedia|all;screen;print;handheld;|38|110|21|120
