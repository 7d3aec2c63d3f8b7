; Dialog znaèky Parametr objektu: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=175
Width=363
Tagname=Parametr objektu
Syntaxe=<PARAM NAME="xname" VALUE="xvalue" VALUETYPE="xvaluetype">

[OBJEKTY]
Objekt1=LABEL||Jméno (name):|15|8||120
Objekt2=EDIT|xname||12|130|21|200
Objekt3=LABEL||Hodnota (value):|41|8||120
Objekt4=EDIT|xvalue||38|130|21|200
Objekt5=LABEL||Druh hodnoty:|67|8||120
Objekt6=COMBOBOX|xvaluetype|data;ref;object;|64|130|21|100
