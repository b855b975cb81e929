// The GPS (940) and union-contribution (970) debits of the payroll against
// the accounting movement of the credit accounts their postings reach.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wageaudit/audits/accounting/nMoxAuditoriaContabil.h"
#include "wageaudit/audits/accounting/nMoxAuditoriaMovimentoContabil.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

namespace auditoria {

namespace {

// Company and table are compared together because the same table number can occur in several
// companies. Both account builders below use this test to discard postings of tables that carry no
// debit of the audited kind.
bool TemDebitos(const std::vector<TDebitoTabela>& debitos, int empresa, int tabela) {
  return std::any_of(debitos.begin(), debitos.end(),
                     [&](const TDebitoTabela& d) { return d.CodigoEmpresa == empresa && d.CodigoTabCtb == tabela; });
}

}  // namespace

// Produces one entry per company and credit account, in the order of the first kept posting. The
// value is summed from the debits and not taken from the posting, which serves just to tell which
// account a table reaches. The first table to reach an account settles its entry; later postings
// to that account are skipped. Example: debits of 100 and 50 with type 1 and of 30 with type 3,
// read in that order, give 150.
std::vector<TContaFolha> ContasINSS(const std::vector<TDebitoTabela>& debitos,
                                    const std::vector<TLancamentoReplay>& lancamentos) {
  std::vector<TContaFolha> contas;
  std::set<std::pair<int, std::int64_t>> chaves;
  for (const TLancamentoReplay& l : lancamentos) {
    if (!TemDebitos(debitos, l.CodigoEmpresa, l.CodigoTabCtb)) continue;
    // This comes after the test for debits on purpose: a posting of an unrelated table must not
    // occupy the account before a table with debits reaches it.
    if (!chaves.insert({l.CodigoEmpresa, l.ContaCredito}).second) continue;
    TContaFolha c;
    c.ContaCredito = l.ContaCredito;
    // An account of zero or less is still recorded, but without company, table or value. Comparar
    // selects entries by company, so such an entry does not count as an account found for this
    // one.
    if (l.ContaCredito > 0) {
      c.CodigoEmpresa = l.CodigoEmpresa;
      c.CodigoTabCtb = l.CodigoTabCtb;
      // The debits of the table's first GPS type only.
      bool primeiro = true;
      int tipo = 0;
      for (const TDebitoTabela& d : debitos) {
        if (d.CodigoEmpresa != l.CodigoEmpresa || d.CodigoTabCtb != l.CodigoTabCtb) continue;
        // The first debit in list order fixes the type, so the result depends on the ordering of
        // the query, where the lowest key of the table comes first. The separate flag is needed
        // because 0 is itself a value that TipoGPS can hold, as LerDebitos shows.
        if (primeiro) tipo = d.TipoGPS, primeiro = false;
        if (d.TipoGPS == tipo) c.Valor += d.Valor;
      }
    }
    contas.push_back(c);
  }
  return contas;
}

// Like ContasINSS it makes one entry per company and credit account, but here each distinct table
// that reaches the account adds its debits. Example: tables with debits of 100 and 40 both credit
// one account; its entry starts at 100 and becomes 140, and a further posting from either table
// changes nothing.
std::vector<TContaFolha> ContasSindical(const std::vector<TDebitoTabela>& debitos,
                                        const std::vector<TLancamentoReplay>& lancamentos) {
  std::vector<TContaFolha> contas;
  // Positions are kept rather than pointers because a push_back into `contas` may move its
  // elements.
  std::map<std::pair<int, std::int64_t>, std::size_t> indice;
  // Holds company, account and table together, so a table with many postings to one account is
  // added a single time. Entries left without a company, those with an account of zero or less,
  // receive no further sums.
  std::set<std::tuple<int, std::int64_t, int>> tabelasTomadas;
  // Sums the table's debits without looking at their type, which LerDebitos sets to 0 for this
  // audit.
  auto total = [&](int empresa, int tabela) {
    double v = 0;
    for (const TDebitoTabela& d : debitos)
      if (d.CodigoEmpresa == empresa && d.CodigoTabCtb == tabela) v += d.Valor;
    return v;
  };
  for (const TLancamentoReplay& l : lancamentos) {
    if (!TemDebitos(debitos, l.CodigoEmpresa, l.CodigoTabCtb)) continue;
    const auto it = indice.find({l.CodigoEmpresa, l.ContaCredito});
    if (it == indice.end()) {
      TContaFolha c;
      c.ContaCredito = l.ContaCredito;
      if (l.ContaCredito > 0) {
        c.CodigoEmpresa = l.CodigoEmpresa;
        c.CodigoTabCtb = l.CodigoTabCtb;
        c.Valor = total(l.CodigoEmpresa, l.CodigoTabCtb);
      }
      // The size is read before the push_back below and is therefore the position the new entry
      // will take; swapping the two steps would make it point one too far.
      indice[{l.CodigoEmpresa, l.ContaCredito}] = contas.size();
      tabelasTomadas.insert({l.CodigoEmpresa, l.ContaCredito, l.CodigoTabCtb});
      contas.push_back(c);
    } else if (tabelasTomadas.insert({l.CodigoEmpresa, l.ContaCredito, l.CodigoTabCtb}).second &&
               contas[it->second].CodigoEmpresa != 0) {
      // A further table reaching the account adds its debits once.
      contas[it->second].Valor += total(l.CodigoEmpresa, l.CodigoTabCtb);
    }
  }
  return contas;
}

}  // namespace auditoria

using namespace auditoria;

namespace {

std::string Valor(double v) { return pl::FormatFloat("###,###,##0.00", v); }

// The query has to deliver CODIGOEMPRESA, CODIGOTABCTB, CHAVE and VALORDEBITO, and TIPOGPS as well
// when comTipo is true. The rows stay in query order, which ContasINSS relies on.
std::vector<TDebitoTabela> LerDebitos(const std::string& consulta, const pl::Variant& valores, bool comTipo) {
  std::vector<TDebitoTabela> r;
  auto cur = pl::ExecutarSQL(consulta, valores);
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next())
    r.push_back({Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOTABCTB"), Str(ds, "CHAVE"),
                 comTipo ? Int(ds, "TIPOGPS") : 0, Num(ds, "VALORDEBITO")});
  return r;
}

// The comparison of each posting company, in code order: a company without
// debits of the kind or whose debits reached no kept posting is "not
// found", whatever the other companies have; otherwise each of its credit
// accounts against the account's movement.
template <class FAchado>
void Comparar(const std::string& empresas, const std::vector<TDebitoTabela>& debitos,
              std::vector<TContaFolha> contas, const TPedidoMovimento& pedido, const std::string& naoEncontrado,
              const std::string& rotuloConta, FAchado achado) {
  // The filter text stands directly behind WHERE, so `empresas` must not be empty; both callers
  // return before this point when it is.
  auto curEmpresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA WHERE " +
                                     pl::FilterInterval("CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false, 0) +
                                     " ORDER BY CODIGOEMPRESA");
  std::map<std::pair<int, std::int64_t>, double> movimentos;
  // Accumulating with += lets several movement rows of the same company and account end up in one
  // amount.
  for (const TMovimentoConta& m : MovimentoContabil()(pedido)) movimentos[{m.CodigoEmpresa, m.ContaCTB}] += m.ValorMovimento;
  // `contas` is a copy, so it can be sorted here. It arrives in posting order, and sorting makes
  // the findings of a company come out by account number.
  std::stable_sort(contas.begin(), contas.end(), [](const TContaFolha& a, const TContaFolha& b) {
    return a.CodigoEmpresa != b.CodigoEmpresa ? a.CodigoEmpresa < b.CodigoEmpresa : a.ContaCredito < b.ContaCredito;
  });
  for (pl::TnClientDataSet& ds = *curEmpresas; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA");
    const std::string inicio = "Empresa: " + std::to_string(empresa) + " " + Str(ds, "NOMEEMPRESA") + " | ";
    const bool comDebitos = std::any_of(debitos.begin(), debitos.end(),
                                        [&](const TDebitoTabela& d) { return d.CodigoEmpresa == empresa; });
    const bool comContas = std::any_of(contas.begin(), contas.end(),
                                       [&](const TContaFolha& c) { return c.CodigoEmpresa == empresa; });
    // Either gap leaves nothing to compare, so the company gets this one finding and its accounts
    // are not examined.
    if (!comDebitos || !comContas) {
      achado(empresa, inicio + naoEncontrado + " ");
      continue;
    }
    for (const TContaFolha& c : contas) {
      if (c.CodigoEmpresa != empresa) continue;
      // An account without movement counts as zero, so its whole debit value appears as the
      // difference.
      const auto it = movimentos.find({empresa, c.ContaCredito});
      const double contabil = it == movimentos.end() ? 0.0 : it->second;
      // Rounding to two decimals before the test keeps the tiny residues of floating-point sums
      // from becoming findings. Debits of 1500.00 against a movement of 1499.50 give 0.50; the
      // sign is dropped, so the opposite case gives the same.
      const double diferenca = std::fabs(pl::RoundValor(c.Valor - contabil, 2));
      if (diferenca > 0)
        achado(empresa, inicio + rotuloConta + std::to_string(c.ContaCredito) + " | " + "Valor(es) Débito(s): R$ " +
                            Valor(c.Valor) + " | " + "Saldo Contábil: R$ " + Valor(contabil) + " | " +
                            "Diferença: R$ " + Valor(diferenca) + " ");
    }
  }
}

// The calculated events of the audited periods with their accounting table
// in the company's group.
std::string EventosComTabela() {
  // The text begins at FROM, so callers put their column list in front and further joins behind.
  // The work place is not requested here; the GPS query joins FUNCLOCAL as FL itself, and asking
  // for it here as well would define that alias twice.
  return PeriodosAuditados(true, false) +
         "JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO "
         "JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = PC.CODIGOEMPRESA "
         "JOIN EVENTOTABELACONTABIL ETC ON ETC.CODIGOEVENTO = E.CODIGOEVENTO "
         "AND ETC.CODIGOGRUPOTABELACONTABIL = CFG.CODIGOGRUPOTABELACONTABIL ";
}

// Establishments, process group and calculation type keep their initial values, so the request is
// narrowed by companies and period alone. The competence date serves as the posting date.
TPedidoReplay Replay(const std::string& empresas, int ativa, const pl::TParams& p) {
  TPedidoReplay r;
  r.Empresas = empresas;
  r.CodigoEmpresa = ativa;
  r.CodigoPerCalculo = Inteiro(p, "pCodigoPerCalculo");
  r.DataLcto = Data(p, "pCompet");
  return r;
}

}  // namespace

// Debits are read first, then the posting is replayed to learn which credit accounts their tables
// reach, and finally each account is compared with its movement. The joins meet the same GPS debit
// once for each employee and event of its establishment; without the GROUP BY on its key, the sum
// would grow with the number of employees.
void TnMoxAuditoriaINSSDiferencaValores::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  const std::string empresas = pl::Trim(Texto(AParams, "pEmpresasContabilizaSim"));
  if (empresas.empty()) return;
  const int ativa = EmpresaAtivaContabil();
  const int periodo = Inteiro(AParams, "pCodigoPerCalculo");
  // Each GPS debit once per company and table of the INSS events.
  const std::vector<TDebitoTabela> debitos = LerDebitos(
      "SELECT FPC.CODIGOEMPRESA, ETC.CODIGOTABCTB, DG.CHAVEDEBITOGPS AS CHAVE, DG.TIPOGPS, "
      "COALESCE(DG.VALORDEBITO, 0) + COALESCE(DG.VALORCOMPENSACAOMOBRA, 0) AS VALORDEBITO " +
          EventosComTabela() +
          "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
          "AND FL.DATATRANSF = FPC.DATALOCAL "
          "JOIN DEBITOGPS DG ON DG.CODIGOEMPRESA = CE.CODIGOEMPRESA AND DG.CODIGOESTAB = FL.CODIGOESTAB "
          "AND DG.CHAVEORIGEM IN ('MOX-GPS(EMP)', 'MOX-GPS(FUNC)') "
          "AND DG.DATALCTOCTR BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA WHERE " +
          kPeriodoSelecionado + FiltroContabilizaSim("PC.CODIGOEMPRESA", AParams) +
          " AND E.CODIGOESTRUT BETWEEN '98.02.01' AND '98.02.99' AND DG.TIPOGPS NOT IN (2, 4) "
          "GROUP BY FPC.CODIGOEMPRESA, ETC.CODIGOTABCTB, DG.CHAVEDEBITOGPS, DG.TIPOGPS, DG.VALORDEBITO, "
          "DG.VALORCOMPENSACAOMOBRA ORDER BY 1, 2, 3",
      pl::VarArrayOf({ativa, periodo}), true);
  const std::vector<TContaFolha> contas = ContasINSS(debitos, ReplayContabil()(Replay(empresas, ativa, AParams)));
  // Comparar is a free function and cannot call the protected Achado, so it reports through this
  // lambda, which adds the company as the key.
  Comparar(empresas, debitos, contas, {empresas, ativa, periodo, false, false},
           "Não foi encontrado GPS no Período Selecionado", "Conta Contábil: ",
           [this](int e, std::string m) { Achado(e, std::move(m), {pl::Variant(e)}); });
  NenhumProblema();
}

void TnMoxAuditoriaContribuicaoSindicalDiferencaValores::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  const std::string empresas = pl::Trim(Texto(AParams, "pEmpresasContabilizaSim"));
  if (empresas.empty()) return;
  const int ativa = EmpresaAtivaContabil();
  const int periodo = Inteiro(AParams, "pCodigoPerCalculo");
  const std::string filtro = FiltroContabilizaSim("PC.CODIGOEMPRESA", AParams);
  // Each union debit once per company and table of its events, every
  // selection kept.
  struct Selecao {
    // Goes unchanged between the parentheses of an IN, so the quotes and commas are part of the
    // value.
    const char* estruturas;
    int imposto;
  };
  std::string consulta;
  // Pairs two structure codes with one tax code, so an event is matched only to debits of its own
  // tax. DISTINCT removes the repetitions caused by the employees within a selection, while UNION
  // ALL leaves the rows of different selections untouched.
  for (const Selecao& s : {Selecao{"'97.01.01', '97.01.06'", 9995}, Selecao{"'97.01.02', '97.01.07'", 9997},
                           Selecao{"'97.01.03', '97.01.08'", 9996}, Selecao{"'97.01.04', '97.01.09'", 9998},
                           Selecao{"'97.01.05', '97.01.10'", 9980}}) {
    if (!consulta.empty()) consulta += " UNION ALL ";
    consulta += "SELECT DISTINCT FPC.CODIGOEMPRESA, ETC.CODIGOTABCTB, DS.CHAVEDEBITOSIND AS CHAVE, DS.VALORDEBITO " +
                EventosComTabela() +
                "JOIN DEBITOSINDICAL DS ON DS.CODIGOEMPRESA = CE.CODIGOEMPRESA AND DS.CODIGOSIND = FPC.CODIGOSIND "
                "JOIN IMPOSTO I ON I.CODIGOIMPOSTO = DS.CODIGOIMPOSTO AND I.VARIACAOIMPOSTO = DS.VARIACAOIMPOSTO "
                "WHERE " +
                kPeriodoSelecionado + filtro +
                " AND I.CODIGOGRUPOIMPOSTO = '4.03' AND DS.TIPODEBITO = 2 "
                "AND DS.DATALCTOCTR BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA "
                "AND DS.CHAVEORIGEM = 'MOX-GRCS(FUNC)' AND E.CODIGOESTRUT IN (" +
                s.estruturas + ") AND I.CODIGOIMPOSTO = " + std::to_string(s.imposto);
  }
  // The ORDER BY is added once, behind the last selection, and sorts the whole union by position.
  // The last argument is false because these rows have no TIPOGPS column.
  const std::vector<TDebitoTabela> debitos =
      LerDebitos(consulta + " ORDER BY 1, 2, 3", pl::VarArrayOf({ativa, periodo}), false);
  const std::vector<TContaFolha> contas = ContasSindical(debitos, ReplayContabil()(Replay(empresas, ativa, AParams)));
  Comparar(empresas, debitos, contas, {empresas, ativa, periodo, true, false},
           "Não foi encontrado Débito Sindical no Período Selecionado", "Conta(s) Contábil: ",
           [this](int e, std::string m) { Achado(e, std::move(m), {pl::Variant(e)}); });
  NenhumProblema();
}
