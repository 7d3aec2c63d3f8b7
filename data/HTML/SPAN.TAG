; Dialog znaèky Úsek textu: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=201
Width=343
Tagname=Úsek textu
Syntaxe=<SPAN CLASS="xclass" ID="xid" STYLE="xstyle" TITLE="xtitle"></SPAN>

[OBJEKTY]
Objekt1=LABEL||Tøída (class):|15|8|
Objekt2=EDIT|xclass||12|110|21|200
Objekt3=LABEL||Identifikátor (id):|41|8|
Objekt4=EDIT|xid||38|110|21|200
Objekt5=LABEL||Styl (style):|67|8|
Objekt6=EDIT|xstyle||64|110|21|200
Objekt7=LABEL||Popisek (title):|93|8|
Objekt8=EDIT|xtitle||90|110|21|200
