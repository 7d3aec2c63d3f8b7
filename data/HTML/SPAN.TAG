; Dialog znaèky Úsek textu: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=201
Width=363
Tagname=Úsek textu
Syntaxe=<SPAN CLASS="xclass" ID="xid" STYLE="xstyle" TITLE="xtitle"></SPAN>

[OBJEKTY]
Objekt1=LABEL||Tøída (class):|15|8||120
Objekt2=EDIT|xclass||12|130|21|200
Objekt3=LABEL||Identifikátor (id):|41|8||120
Objekt4=EDIT|xid||38|130|21|200
Objekt5=LABEL||Styl (style):|67|8||120
Objekt6=EDIT|xstyle||64|130|21|200
Objekt7=LABEL||Popisek (title):|93|8||120
Objekt8=EDIT|xtitle||90|130|21|200
