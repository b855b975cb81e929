-- The process-sequence wizard.

-- The processes of a sequence in order, each with its state for the
-- competence over the chosen companies: 'R' when any company must redo it,
-- else 'L' when any has it pending, else 'F' or 'E'. The caller puts the
-- company condition on E.CODIGOEMPRESA at %s.
-- name: SequenciaProcessosExecDet  kind: query  dialect: any
-- params: PCOMPETENCIA DATE, PCODIGOSEQUENCIA INTEGER
-- columns: SEQ, ACTION, SEQUENCIA, ESTATUS, PARAMS
-- format:  AND E.CODIGOEMPRESA IN (1)
SELECT D.SEQ,
       D.ACTION,
       D.SEQUENCIA,
       (SELECT MAX(E.ESTATUS) FROM SEQUENCIAPROCESSOSEXEC E
         WHERE E.CODIGOSEQUENCIA = D.CODIGOSEQUENCIA AND E.SEQ = D.SEQ
           AND E.COMPETENCIA = :PCOMPETENCIA %s) AS ESTATUS,
       D.PARAMS
  FROM SEQUENCIAPROCESSOSDET D
 WHERE D.CODIGOSEQUENCIA = :PCODIGOSEQUENCIA
 ORDER BY D.SEQUENCIA
