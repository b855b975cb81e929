-- The event register.

-- Writes the calculation order of one event.
-- name: EventoUpd  kind: model  dialect: any
-- params: PORDEMCALCULO INTEGER, PCODIGOEVENTO INTEGER
UPDATE EVENTO
   SET ORDEMCALCULO = :PORDEMCALCULO
 WHERE CODIGOEVENTO = :PCODIGOEVENTO

-- The description of an event.
-- name: Evento10  kind: query  dialect: any
-- params: CodigoEvento INTEGER
-- columns: DESCREVENTO
SELECT DESCREVENTO FROM EVENTO WHERE CODIGOEVENTO = :CodigoEvento
