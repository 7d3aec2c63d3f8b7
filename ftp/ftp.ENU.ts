<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs_CZ">
<context>
    <name>FtpErrorText</name>
    <message>
        <source>Server nepotvrdil ukončení spojení</source>
        <translation>The server did not confirm the end of the connection</translation>
    </message>
    <message>
        <source>Síťovou knihovnu nelze spustit</source>
        <translation>The network library cannot be started</translation>
    </message>
    <message>
        <source>Síť není v provozu</source>
        <translation>The network is down</translation>
    </message>
    <message>
        <source>Přístup k adrese byl odepřen</source>
        <translation>Access to the address was denied</translation>
    </message>
    <message>
        <source>Vnitřní chyba síťového spojení</source>
        <translation>Internal network connection error</translation>
    </message>
    <message>
        <source>Chyba síťového spojení</source>
        <translation>Network connection error</translation>
    </message>
    <message>
        <source>Spojení bylo přerušeno</source>
        <translation>The connection was interrupted</translation>
    </message>
    <message>
        <source>Server spojení zrušil</source>
        <translation>The server closed the connection</translation>
    </message>
    <message>
        <source>Vypršel čas pro navázání spojení</source>
        <translation>The connection timed out</translation>
    </message>
    <message>
        <source>Nedostatek síťových prostředků</source>
        <translation>Not enough network resources</translation>
    </message>
    <message>
        <source>Síť není dosažitelná</source>
        <translation>The network is unreachable</translation>
    </message>
    <message>
        <source>Adresa není k dispozici</source>
        <translation>The address is not available</translation>
    </message>
    <message>
        <source>Server spojení odmítl</source>
        <translation>The server refused the connection</translation>
    </message>
    <message>
        <source>Server odmítl příkaz</source>
        <translation>The server refused the command</translation>
    </message>
    <message>
        <source>Neznámá chyba síťového spojení</source>
        <translation>Unknown network connection error</translation>
    </message>
    <message>
        <source>Adresu serveru nelze zjistit</source>
        <translation>The server address cannot be resolved</translation>
    </message>
    <message>
        <source>Server není dosažitelný</source>
        <translation>The server is unreachable</translation>
    </message>
    <message>
        <source>Není zadán server</source>
        <translation>No server given</translation>
    </message>
    <message>
        <source>Místní soubor nelze otevřít</source>
        <translation>The local file cannot be opened</translation>
    </message>
    <message>
        <source>Zápis do místního souboru selhal</source>
        <translation>Writing the local file failed</translation>
    </message>
    <message>
        <source>Čtení místního souboru selhalo</source>
        <translation>Reading the local file failed</translation>
    </message>
    <message>
        <source>Není zadán soubor na serveru</source>
        <translation>No file on the server given</translation>
    </message>
    <message>
        <source>Server odmítl spojení v úvodní odpovědi</source>
        <translation>The server refused the connection in its greeting</translation>
    </message>
    <message>
        <source>Přihlášení bylo odmítnuto</source>
        <translation>The login was refused</translation>
    </message>
    <message>
        <source>Datové spojení selhalo</source>
        <translation>The data connection failed</translation>
    </message>
    <message>
        <source>Server poslal příliš dlouhý řádek</source>
        <translation>The server sent a line that is too long</translation>
    </message>
    <message>
        <source>Server na přerušení přenosu neodpověděl</source>
        <translation>The server did not answer the abort of the transfer</translation>
    </message>
    <message>
        <source>Výpis složky je příliš dlouhý, zobrazena je jen jeho část</source>
        <translation>The folder listing is too long; only part of it is shown</translation>
    </message>
    <message>
        <source>Přenos skončil dříve, než přišla všechna ohlášená data</source>
        <translation>The transfer ended before all the announced data arrived</translation>
    </message>
    <message>
        <source>Název obsahuje konec řádku (CR nebo LF), takový název nelze serveru poslat</source>
        <translation>The name contains a line break (CR or LF); such a name cannot be sent to the server</translation>
    </message>
    <message>
        <source>Server ukončil spojení</source>
        <translation>The server closed the connection</translation>
    </message>
    <message>
        <source>Server neposlal úvodní odpověď v časovém limitu</source>
        <translation>The server sent no greeting within the time limit</translation>
    </message>
</context>
<context>
    <name>FtpPassword</name>
    <message>
        <source>Klíč pro šifrování hesel nelze vytvořit: %1</source>
        <translation>The key for encrypting passwords cannot be created: %1</translation>
    </message>
</context>
<context>
    <name>TFtpPanel</name>
    <message>
        <source>Vytvořit adresář</source>
        <translation>Create folder</translation>
    </message>
    <message>
        <source>Smazat adresář</source>
        <translation>Delete folder</translation>
    </message>
    <message>
        <source>Přejmenovat soubor</source>
        <translation>Rename file</translation>
    </message>
    <message>
        <source>Smazat soubor</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Obnovit</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Poslat</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Přijmout</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Seznam FTP serverů</source>
        <translation>List of FTP servers</translation>
    </message>
    <message>
        <source>Přerušit přenos</source>
        <translation>Abort transfer</translation>
    </message>
    <message>
        <source>Odpojit</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Název souboru ze serveru nelze použít: %1</source>
        <translation>The file name from the server cannot be used: %1</translation>
    </message>
    <message>
        <source>Opravdu chcete smazat </source>
        <translation>Do you really want to delete </translation>
    </message>
    <message>
        <source>Are you sure you want to remove </source>
        <translation>Are you sure you want to remove </translation>
    </message>
    <message>
        <source>Chyba: %1 (%2)</source>
        <translation>Error: %1 (%2)</translation>
    </message>
    <message>
        <source>Tyto soubory nelze poslat, protože jejich názvy obsahují znaky, které server nepřijme (názvy se posílají v kódování windows-1250):
%1</source>
        <translation>These files cannot be sent because their names contain characters the server does not accept (names are sent in the windows-1250 encoding):
%1</translation>
    </message>
    <message>
        <source>(odpověď serveru dlouhá %1 bajtů nebyla přijata ani zapsána)</source>
        <translation>(a server reply of %1 bytes was refused and not logged)</translation>
    </message>
    <message>
        <source>Spojení ukončeno: %1</source>
        <translation>Connection ended: %1</translation>
    </message>
</context>
<context>
    <name>TfrmServry</name>
    <message>
        <source>Název stanice nesmí obsahovat znak / ani \.</source>
        <translation>The server name must not contain the character / or \.</translation>
    </message>
    <message>
        <source>[nová stanice]</source>
        <translation>[new server]</translation>
    </message>
    <message>
        <source>Seznam adres</source>
        <translation>FTP servers</translation>
    </message>
    <message>
        <source>Anonymous Login</source>
        <translation>Anonymous login</translation>
    </message>
    <message>
        <source>Použít firewall</source>
        <translation>Use firewall</translation>
    </message>
    <message>
        <source>Sp&amp;ojit</source>
        <translation>C&amp;onnect</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Uložit</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Nový</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Název:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Adresa:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Uživatel:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Poznámka:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Počáteční adresář na FTP serveru</source>
        <translation>Initial folder on the FTP server</translation>
    </message>
</context>
</TS>
