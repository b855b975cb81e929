-- HomologNet files of the terminations: the file-name pattern, the
-- ministry's codes of causes, contract types, unions and situations, and the
-- termination values the files carry.

ALTER TABLE OPCAOSISTEMA ADD NOMEARQHOMOLOGNET VARCHAR(100);
-- The ministry's cause code is text: "SJ1", "SJ2", "JC2", "I5"...
ALTER TABLE CAUSADEMISSAO ADD CAUSAAFASTHOMOLOGNET VARCHAR(5);
ALTER TABLE RESCISAO ADD TIPOCONTRHOMOLOGNET SMALLINT;
-- The other company (works contractor) of the termination, and the notice
-- days worked.
ALTER TABLE RESCISAO ADD CODIGOOUTEMP INTEGER;
ALTER TABLE RESCISAO ADD DIASAVISOTRAB SMALLINT;
-- The union's code at the ministry (entidade sindical).
ALTER TABLE SINDICATO ADD CODIGOSINDMTE VARCHAR(20);
-- The HomologNet codes of a leave and of its return.
ALTER TABLE SITUACAO ADD TIPOAFASTHOMOLOGNET SMALLINT;
ALTER TABLE SITUACAO ADD TIPORETORNOHOMOLOGNET SMALLINT;
