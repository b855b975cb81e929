#pragma once
// Tests: a process held at a named point between two steps of its work, so
// that another process acts in between (the order forced, not timed). With
// FOLHA_TESTE_ESPERA="PONTO:PASTA" (several joined by ';'), a process that
// reaches PONTO creates PASTA/PONTO.chegou and waits until PASTA/PONTO.segue
// exists (ten minutes at most); without it nothing happens. The points:
// "calculo-marcado" (a calculation's companies marked, before its work),
// "geracao-lida" (the periodic eSocial events of a company read, before the
// first is recorded), "exportacao-lida" (the bank file's lines written under
// their temporary name, before the commit), "publicacao-arquivos" (the bank
// file's number committed, before the file is moved to its name),
// "arquivos-publicados" (the bank file in place, before its publishing is
// recorded), "apuracao-lida" (the federal apuração's companies marked and
// the competence's charges read, before its first debit is written),
// "apuracao-etapa-federais", "-retencao", "-compensacao", "-fgts",
// "-irrf-folha", "-irrf-terceiros" and "-pis" (the apuração before each of
// its writing steps, the steps before it done in its transaction).
// Reads of the clerk's entry screens before their write
// transaction: "planilha-lida" and "planilha-conferida" (the sheet import:
// the sheet read; the rows already in the period read), "lancamentos-
// carregados" and "lancamentos-conferidos" (the event grid: its rows read;
// the entries its rows replace read), "afastamentos-carregados" (the
// absence grid's rows), "rascunho-lido" (the salary adjustment's draft),
// "painel-lido" (the bulk variable-event entry's contracts and entries),
// "reajuste-calculado" (a percentage adjustment's salaries and bands read,
// before its draft's transaction), "salarios-carregados" (the salary grid's
// rows), "eventos-fixos-lidos" (the bulk fixed-event entry's contracts and
// entries), "exclusao-lida" (what the deletion of old variable events
// takes); "importacao-linha-N" (the data import, before line N of its file);
// "calculo-funcionario-N" (the calculation, before its Nth employee, the
// ones before it calculated); "recalculo-periodo-N" (the tax recalculation
// over companies, before the Nth period of its list, the ones before it
// recalculated); "comando-conferido" (a result's reads recorded, a
// statement's text found missing, before it is written).

namespace pl {

void PontoDeEspera(const char* ponto);

}  // namespace pl
