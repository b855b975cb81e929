-- The files of a committed batch of the eSocial folder import that are still
-- to be moved into "Importados": written in the batch's transaction, deleted
-- once moved, so a run stopped between the commit and the moves is finished
-- by the next run over the folder (DIRETORIO with its trailing "/",
-- NOMEARQUIVO relative to it).
CREATE TABLE IMPXMLARQUIVOLOTE (
  DIRETORIO VARCHAR(1000) NOT NULL,
  NOMEARQUIVO VARCHAR(1000) NOT NULL
);
-- Each batch deletes its moved files' rows by name; the name alone keys
-- the index (both names together exceed Firebird's index key on UTF8).
CREATE INDEX IX_IMPXMLARQUIVOLOTE_NOME ON IMPXMLARQUIVOLOTE (NOMEARQUIVO);

-- One row per company whose eSocial files were staged: each batch of the
-- folder import takes its company's row first, so two imports of one company
-- stage one batch at a time (the second meets the rows of the first).
CREATE TABLE IMPXMLTRAVAEMPRESA (
  CODIGOEMPRESA INTEGER NOT NULL,
  INICIO TIMESTAMP,
  CONSTRAINT PK_IMPXMLTRAVAEMPRESA PRIMARY KEY (CODIGOEMPRESA)
);
