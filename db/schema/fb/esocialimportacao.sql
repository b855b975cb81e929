-- Firebird reads MAX of a column through a descending index only: the next
-- staged SEQ of a company is read so for every staged row.
CREATE DESCENDING INDEX IX_IMPXMLHISTCONTR_SEQDESC ON IMPXMLHISTORICOCONTR (CODIGOEMPRESA, SEQ);
CREATE DESCENDING INDEX IX_IMPXMLCARGORELAC_SEQDESC ON IMPXMLCARGORELAC (CODIGOEMPRESA, SEQ);
-- The next contract code of a company (greatest code of the contracts and
-- pre-admissions), read for every imported admission.
CREATE DESCENDING INDEX IX_FUNCCONTRATOPRE_CODDESC ON FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR);
CREATE DESCENDING INDEX IX_FUNCCONTRATO_CODDESC ON FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR);
-- The next history sequence of a company's termination queue, read for
-- every termination taken over from an import.
CREATE DESCENDING INDEX IX_RESCISAOHS_SEQDESC ON RESCISAOHS (CODIGOEMPRESA, SEQHISTORICO);
