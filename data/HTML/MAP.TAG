; Dialog znaèky Mapa odkazù: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=123
Width=363
Tagname=Mapa odkazù
Syntaxe=<MAP NAME="xname"></MAP>

[OBJEKTY]
Objekt1=LABEL||Jméno (name):|15|8||120
Objekt2=EDIT|xname||12|130|21|200
