/*
 * Recomputes FGTS bases on termination events and totals them into the termination record, for one
 * company and the chosen calculation periods. Executar loads event structures, periods and
 * existing terminations once, then per period reads the termination events and the previous
 * month's calculation rows. It walks the events grouped by contract and complementary number: a
 * lambda derives each base, Acumular adds it to an eleven-slot array, and the array is written
 * when the group ends. The lambdas share the rows in principal and calculoMesAnterior, so both
 * must be loaded before a base is computed. Both updates depend on pSobrepor being "1".
 */
#include "staffdesk/utilities/nMoxDPCorrecaoFGTSResc.h"

#include <array>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

// One event row with its FGTS factors.
struct TLinhaFGTS {
  // Full trimmed structure such as "98.01.07"; the group tests look at its first five characters.
  std::string Estrut;
  // A base is the sum of Valor times one of the three factors. Rows from the previous month's
  // calculation carry Ferias as 0, because that query does not select the vacation factor.
  double Valor = 0, Mensal = 0, Decimo = 0, Ferias = 0;
};

// "98.01.07" gives "98.01". A structure shorter than five characters comes back whole, and an
// empty one stays empty and so matches no group.
std::string Prefixo(const std::string& estrut) { return estrut.substr(0, 5); }

// Serves both the previous month's rows (98.01.09) and the termination's own rows (98.01.04 and
// its siblings), so a prefix added here changes both bases. It includes 05.12, which 98.02.05 also
// sums on its own.
bool NoGrupo13(const std::string& p) {
  static const std::set<std::string> g = {"04.01", "04.02", "04.03", "04.04", "04.05", "04.07",
                                          "05.12", "05.14", "05.15", "05.21", "05.16", "05.18"};
  return g.count(p) != 0;
}
bool NoGrupoFerias(const std::string& p) { return p == "03.01" || p == "03.02" || p == "03.11"; }

// A null value or factor counts as 0, so that row adds nothing to a base instead of stopping the
// run.
double Num(const pl::TField* f) { return f->IsNull() ? 0.0 : f->AsFloat(); }

// The eleven FGTS columns of a termination record, in this order.
constexpr std::array<const char*, 11> kColunas = {"REMMESANT", "REMMESANT13", "VALORMESANT", "REMMES",
                                                  "REMMES13",  "VALORMES",    "REMINDEN",    "REMINDEN13",
                                                  "VALORINDEN", "REMMULTA",   "VALORMULTA"};
// Positions in kColunas. The two lists must keep the same order, since Acumular writes by these
// names and the UPDATE pairs slot i with column i.
enum { cRemMesAnt, cRemMesAnt13, cValorMesAnt, cRemMes, cRemMes13, cValorMes, cRemInden, cRemInden13,
       cValorInden, cRemMulta, cValorMulta };

// Files one event's base and value under the columns its structure belongs to. Month and
// 13th-salary bases go to separate columns but share one value column: 98.01.08 with base 1000 and
// value 80, then 98.01.09 with 500 and 40, give REMMESANT 1000, REMMESANT13 500 and VALORMESANT
// 120. Structures not named here, the 98.02 ones among them, add nothing.
void Acumular(std::array<double, 11>& s, const std::string& estrut, double base, double valor) {
  static const std::set<std::string> mes = {"98.01.01", "98.01.03", "98.01.10", "98.01.12"};
  static const std::set<std::string> mes13 = {"98.01.04", "98.01.05", "98.01.11",
                                              "98.01.13", "98.01.15", "98.01.17"};
  if (estrut == "98.01.08") {
    s[cRemMesAnt] += base;
    s[cValorMesAnt] += valor;
  } else if (estrut == "98.01.09") {
    s[cRemMesAnt13] += base;
    s[cValorMesAnt] += valor;
  } else if (mes.count(estrut)) {
    s[cRemMes] += base;
    s[cValorMes] += valor;
  } else if (mes13.count(estrut)) {
    s[cRemMes13] += base;
    s[cValorMes] += valor;
  } else if (estrut == "98.01.02") {
    s[cRemInden] += base;
    s[cValorInden] += valor;
  } else if (estrut == "98.01.06" || estrut == "98.01.14") {
    s[cRemInden13] += base;
    s[cValorInden] += valor;
  } else if (estrut == "98.01.07") {
    s[cRemMulta] += base;
    s[cValorMulta] += valor;
  }
}

}  // namespace

// pSobrepor yields "1" or "2". Executar tests only for "1", so any other value leaves both tables
// unwritten.
const pl::ParamItemDef TnMoxDPCorrecaoFGTSResc::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoPerCalculo", .Dicionario = "CODIGOPERCALCULO", .ConsultMultSelect = true, .Requerid = true},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true},
    {.Alias = "pSobrepor", .Caption = "Dados já Existentes", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Alterar=1;Manter existentes=2"},
};

void TnMoxDPCorrecaoFGTSResc::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                               const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPCorrecaoFGTSResc::FormParams() const { return Form; }

// Executor-side transactions are opened and committed one event update at a time in Executar,
// which these settings have to go along with.
void TnMoxDPCorrecaoFGTSResc::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
  SetMsgTreeExibir(true);
}

void TnMoxDPCorrecaoFGTSResc::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::AntesConfigurar(form);
  // Falls back to company 0 when the external variable is blank or not a number.
  Item("pCodigoEmpresa").SetValue(std::to_string(pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0)));
}

void TnMoxDPCorrecaoFGTSResc::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  // The company stays a parameter but is not shown, so the user cannot pick one other than that
  // set in AntesConfigurar.
  EdVisibleField("pCodigoEmpresa", false);
}

void TnMoxDPCorrecaoFGTSResc::Executar() {
  pl::TnDMDovodOroza::Executar();
  const pl::TnNoMsg raiz = MsgTree(pl::ntMsgInformacao, "Processo de Correção FGTS Rescisão");
  bool falhou = false;
  // Taken from the external variable again, not from the hidden parameter: changing only the form
  // field would not change the company processed.
  const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0);
  const bool sobrepor = pl::Trim(Param("pSobrepor")) == "1";
  const std::string contratos = pl::Trim(Param("pCodigoFuncContr"));

  // Structure of every event by code, used by calcularBase to choose its rule. An event absent
  // from it gets an empty structure and therefore base 0.
  std::map<int, std::string> estrutDoEvento;
  {
    auto ev = pl::ExecutarSQL("SELECT CODIGOEVENTO, CODIGOESTRUT FROM EVENTO ORDER BY CODIGOEVENTO");
    const pl::TField* c = ev->FieldByName("CODIGOEVENTO");
    const pl::TField* s = ev->FieldByName("CODIGOESTRUT");
    for (ev->First(); !ev->Eof(); ev->Next()) estrutDoEvento[c->AsInteger()] = pl::Trim(s->AsString());
  }
  struct TPeriodo {
    int Codigo;
    pl::TDateTime Ini, Fim, Compet;
  };
  std::vector<TPeriodo> periodos;
  {
    auto p = pl::ExecutarSQL(
        "SELECT DATAINICIALFOLHA, DATAFINALFOLHA, CODIGOPERCALCULO, COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = "
        ":pCODIGOEMPRESA" +
            pl::FilterInterval("CODIGOPERCALCULO", pl::Trim(Param("pCodigoPerCalculo"))),
        pl::Variant(empresa));
    for (p->First(); !p->Eof(); p->Next())
      periodos.push_back({p->FieldByName("CODIGOPERCALCULO")->AsInteger(), p->FieldByName("DATAINICIALFOLHA")->AsDateTime(),
                          p->FieldByName("DATAFINALFOLHA")->AsDateTime(), p->FieldByName("COMPET")->AsDateTime()});
  }
  // Contract and complementary number of each termination of the company, read once before the
  // loop. gravarRescisao skips any pair not found here.
  std::set<std::pair<int, int>> rescisoes;
  {
    auto r = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, COMPLEMENTAR FROM RESCISAO WHERE CODIGOEMPRESA = :pCODIGOEMPRESA",
                             pl::Variant(empresa));
    for (r->First(); !r->Eof(); r->Next())
      rescisoes.insert({r->FieldByName("CODIGOFUNCCONTR")->AsInteger(), r->FieldByName("COMPLEMENTAR")->AsInteger()});
  }

  pl::TnFraProgresso& prog = GetProgresso();
  prog.MostrarSimples();
  prog.ConfigurarProgressoTotal(static_cast<long long>(periodos.size()), "Aguarde...");
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!con) throw pl::Exception("Nenhuma conexão com o banco de dados está aberta");

  // The same contract choice is needed under two table aliases, one for each query. An empty
  // choice adds no condition, so all contracts are taken.
  const std::string filtroR = contratos.empty() ? "" : pl::FilterInterval("R.CODIGOFUNCCONTR", contratos);
  const std::string filtroC = contratos.empty() ? "" : pl::FilterInterval("C.CODIGOFUNCCONTR", contratos);
  // The rows of one termination come together: they are walked as one.
  const std::string sqlRescEvento =
      "SELECT RE.CODIGOEMPRESA, RE.CODIGOFUNCCONTR, RE.CODIGOEVENTO, RE.COMPLEMENTAR, E.CODIGOESTRUT, RE.BASEEVENTO, "
      "RE.VALOREVENTO FROM RESCISAOEVENTO RE JOIN RESCISAO R ON R.CODIGOEMPRESA = RE.CODIGOEMPRESA AND "
      "R.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR AND R.COMPLEMENTAR = RE.COMPLEMENTAR JOIN CAUSADEMISSAO C ON "
      "C.CODIGOCAUSA = R.CODIGOCAUSA JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO WHERE R.CODIGOEMPRESA = "
      ":pCODIGOEMPRESA AND C.EMITEGRFC = '1' AND ((R.TIPORESCISAO = 1 AND R.DATARESC BETWEEN :pDATAINI AND :pDATAFIM) "
      "OR (R.TIPORESCISAO NOT IN (1, 4, 5) AND R.DATAPGTORESC BETWEEN :pDATAINI AND :pDATAFIM))" +
      filtroR + " ORDER BY RE.CODIGOFUNCCONTR, RE.COMPLEMENTAR, RE.CODIGOEVENTO";
  // Filters on TIPORESCISAO = 1 and not on the complementary number, so a complementary
  // termination has its bases computed from the events of the contract's type 1 termination.
  const std::string sqlPrincipal =
      "SELECT E.CODIGOESTRUT, E.FGTSMENSAL, E.FGTS13, E.FGTSFERIAS, RE.VALOREVENTO FROM RESCISAOEVENTO RE JOIN "
      "RESCISAO R ON R.CODIGOEMPRESA = RE.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR AND R.COMPLEMENTAR "
      "= RE.COMPLEMENTAR JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO WHERE RE.CODIGOEMPRESA = :CODIGOEMPRESA "
      "AND RE.CODIGOFUNCCONTR = :CodigoFuncContr AND R.TIPORESCISAO = 1";
  // Adds up each event over all periods of the company that share the competence, so a contract
  // with two calculations in that month gets one row per event.
  const std::string sqlCalculo =
      "SELECT C.CODIGOFUNCCONTR, C.CODIGOEVENTO, SUM(C.VALOREVENTO) AS VALOREVENTO, E.FGTSMENSAL, E.FGTS13, "
      "E.CODIGOESTRUT FROM CALCULOEVENTO C JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO JOIN PERIODOCALCULO P ON "
      "P.CODIGOEMPRESA = C.CODIGOEMPRESA AND P.CODIGOPERCALCULO = C.CODIGOPERCALCULO WHERE C.CODIGOEMPRESA = "
      ":pCODIGOEMPRESA" +
      filtroC +
      " AND P.COMPET = :PCOMPET GROUP BY C.CODIGOFUNCCONTR, C.CODIGOEVENTO, E.FGTSMENSAL, E.CODIGOESTRUT, E.FGTS13 "
      "ORDER BY C.CODIGOFUNCCONTR, C.CODIGOEVENTO";

  std::unique_ptr<pl::TnClientDataSet> curResc, curPrinc, curCalc;
  std::vector<TLinhaFGTS> principal;
  std::map<int, std::vector<TLinhaFGTS>> calculoMesAnterior;
  // Reloads principal for one contract. The dataset is opened on the first call and only refreshed
  // with new parameters later; the clear keeps the previous contract's rows out of the next sums.
  auto carregarPrincipal = [&](int contrato) {
    if (!curPrinc)
      curPrinc = pl::ExecutarSQL(sqlPrincipal, pl::VarArrayOf({empresa, contrato}));
    else
      pl::RefreshSQL(*curPrinc, pl::VarArrayOf({empresa, contrato}));
    principal.clear();
    const pl::TField* s = curPrinc->FieldByName("CODIGOESTRUT");
    const pl::TField* m = curPrinc->FieldByName("FGTSMENSAL");
    const pl::TField* d = curPrinc->FieldByName("FGTS13");
    const pl::TField* f = curPrinc->FieldByName("FGTSFERIAS");
    const pl::TField* v = curPrinc->FieldByName("VALOREVENTO");
    for (curPrinc->First(); !curPrinc->Eof(); curPrinc->Next())
      principal.push_back({pl::Trim(s->AsString()), Num(v), Num(m), Num(d), Num(f)});
  };
  // Balance held on the contract's type 1 termination; a missing or unreadable value counts as 0.
  auto saldoFGTS = [&](int contrato) {
    const pl::Variant v = pl::nDMSQLDataSet().PegarValorCampo(
        "RESCISAO", "SALDOFGTS",
        " CodigoEmpresa = " + pl::InteiroParaSQL(empresa) + " and CodigoFuncContr = " + pl::InteiroParaSQL(contrato) +
            " and TipoRescisao = 1");
    return v.IsClear() ? 0.0 : pl::StrToFloatDef(pl::Trim(v.AsString()), 0.0);
  };
  // Picks the rows and the factor from the event's structure. With a row 01.01 of 1000 and a row
  // 05.08 of 500, both with monthly factor 1, 98.01.01 gets 1000 and 98.01.02 gets 500. It reads
  // principal as it stands, so carregarPrincipal must have run for the same contract. The 98.02
  // structures get a base here although Acumular ignores them.
  auto calcularBase = [&](int contrato, int evento) -> double {
    auto it = estrutDoEvento.find(evento);
    const std::string estrut = it == estrutDoEvento.end() ? std::string() : it->second;
    auto soma = [](const std::vector<TLinhaFGTS>& linhas, auto filtro, double TLinhaFGTS::*fator) {
      double s = 0;
      for (const TLinhaFGTS& l : linhas)
        if (filtro(Prefixo(l.Estrut))) s += l.Valor * l.*fator;
      return s;
    };
    // Gives calc something lasting to refer to when the contract had no rows in the previous
    // month; the sums over it are 0.
    static const std::vector<TLinhaFGTS> nenhum;
    auto ic = calculoMesAnterior.find(contrato);
    const std::vector<TLinhaFGTS>& calc = ic == calculoMesAnterior.end() ? nenhum : ic->second;
    auto em = [&](std::initializer_list<const char*> l) {
      for (const char* x : l)
        if (estrut == x) return true;
      return false;
    };
    if (estrut == "98.01.08") return soma(calc, [](const std::string& p) { return p == "01.01"; }, &TLinhaFGTS::Mensal);
    if (estrut == "98.01.09") return soma(calc, NoGrupo13, &TLinhaFGTS::Decimo);
    if (em({"98.01.01", "98.01.10", "98.02.01"}))
      return soma(principal, [](const std::string& p) { return p != "05.08"; }, &TLinhaFGTS::Mensal);
    if (em({"98.01.02", "98.02.02"}))
      return soma(principal, [](const std::string& p) { return p == "05.08"; }, &TLinhaFGTS::Mensal);
    if (em({"98.01.04", "98.01.05", "98.01.11", "98.01.13", "98.01.15", "98.01.17", "98.02.04"}))
      return soma(principal, NoGrupo13, &TLinhaFGTS::Decimo);
    if (em({"98.01.06", "98.01.14", "98.02.06"}))
      return soma(principal, [](const std::string& p) { return p == "05.13"; }, &TLinhaFGTS::Decimo);
    if (estrut == "98.02.05")
      return soma(principal, [](const std::string& p) { return p == "05.12"; }, &TLinhaFGTS::Decimo);
    if (em({"98.01.03", "98.01.12", "98.02.03"})) return soma(principal, NoGrupoFerias, &TLinhaFGTS::Ferias);
    if (estrut == "98.01.07") {
      // The fine's base is the balance plus the values of the other 98.01 events: balance 2000
      // with values 80 and 40 gives 2120. The fine's own event is left out so that it does not
      // feed its own base.
      double s = saldoFGTS(contrato);
      for (const TLinhaFGTS& l : principal)
        if (Prefixo(l.Estrut) == "98.01" && l.Estrut != "98.01.07") s += l.Valor;
      return s;
    }
    return 0.0;
  };
  // Writes all eleven columns, with 0 where no event contributed. The values are pushed in the
  // order of the placeholders, columns first and then the three keys, and that order must be kept.
  auto gravarRescisao = [&](int contrato, int compl_, const std::array<double, 11>& s) {
    if (!sobrepor || !rescisoes.count({contrato, compl_})) return;
    std::string sql = "UPDATE RESCISAO SET ";
    std::vector<pl::Variant> v;
    for (std::size_t i = 0; i < kColunas.size(); ++i) {
      sql += std::string(i ? ", " : "") + kColunas[i] + " = :p" + kColunas[i];
      v.emplace_back(s[i]);
    }
    sql += " WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = :pCodigoFuncContr AND COMPLEMENTAR = "
           ":pCOMPLEMENTAR";
    v.emplace_back(empresa);
    v.emplace_back(contrato);
    v.emplace_back(compl_);
    pl::ExecutarSQLDireto(sql, pl::Variant(std::move(v)));
  };

  try {
    for (const TPeriodo& per : periodos) {
      prog.IncProgressoTotal("Aguarde... Período: " + std::to_string(per.Codigo));
      const pl::Variant pr =
          pl::VarArrayOf({empresa, pl::Variant::FromDate(per.Ini), pl::Variant::FromDate(per.Fim)});
      if (!curResc)
        curResc = pl::ExecutarSQL(sqlRescEvento, pr);
      else
        pl::RefreshSQL(*curResc, pr);
      // Competence one month back: a March period reads February's calculation, which feeds
      // 98.01.08 and 98.01.09.
      const pl::Variant pc = pl::VarArrayOf({empresa, pl::Variant::FromDate(pl::IncMonth(per.Compet, -1))});
      if (!curCalc)
        curCalc = pl::ExecutarSQL(sqlCalculo, pc);
      else
        pl::RefreshSQL(*curCalc, pc);
      // The map belongs to one period; without the clear, rows of an earlier period would be added
      // to this one's bases.
      calculoMesAnterior.clear();
      {
        const pl::TField* c = curCalc->FieldByName("CODIGOFUNCCONTR");
        const pl::TField* s = curCalc->FieldByName("CODIGOESTRUT");
        const pl::TField* m = curCalc->FieldByName("FGTSMENSAL");
        const pl::TField* d = curCalc->FieldByName("FGTS13");
        const pl::TField* v = curCalc->FieldByName("VALOREVENTO");
        for (curCalc->First(); !curCalc->Eof(); curCalc->Next())
          calculoMesAnterior[c->AsInteger()].push_back({pl::Trim(s->AsString()), Num(v), Num(m), Num(d), 0});
      }
      if (curResc->IsEmpty()) continue;
      const pl::TField* fContr = curResc->FieldByName("CODIGOFUNCCONTR");
      const pl::TField* fCompl = curResc->FieldByName("COMPLEMENTAR");
      const pl::TField* fEvento = curResc->FieldByName("CODIGOEVENTO");
      const pl::TField* fEstrut = curResc->FieldByName("CODIGOESTRUT");
      const pl::TField* fValor = curResc->FieldByName("VALOREVENTO");
      curResc->First();
      // Key of the group being totalled. It changes only after the group has been written.
      int contrato = fContr->AsInteger(), compl_ = fCompl->AsInteger();
      carregarPrincipal(contrato);
      std::array<double, 11> somas{};
      while (!curResc->Eof()) {
        const int c = fContr->AsInteger(), k = fCompl->AsInteger(), ev = fEvento->AsInteger();
        double base = 0;
        if (sobrepor) {
          base = calcularBase(c, ev);
          // A base of 0 leaves the stored BASEEVENTO as it is, yet the event's value still goes
          // into the totals below.
          if (base > 0) {
            // One transaction per event, so a failure undoes that update alone and the walk
            // continues; falhou only changes the closing message.
            con->StartTransaction(1, true, false);
            try {
              pl::ExecutarSQLDireto(
                  "update RESCISAOEVENTO set BASEEVENTO = :pBASEEVENTO, DATAHORALCTO = CURRENT_TIMESTAMP where "
                  "CODIGOEMPRESA = :pCodigoEmpresa AND "
                  "CodigoFuncContr = :pCodigoFuncContr AND COMPLEMENTAR = :pCOMPLEMENTAR AND CODIGOEVENTO = "
                  ":pCODIGOEVENTO",
                  pl::VarArrayOf({base, empresa, c, k, ev}));
              con->Commit(1);
            } catch (const std::exception&) {
              con->RollBack(1);
              falhou = true;
            }
          }
        }
        Acumular(somas, pl::Trim(fEstrut->AsString()), base, Num(fValor));
        // Moves on before comparing, to see whether the next row opens a new group. For keys
        // (10,0), (10,0), (11,0), the second step lands on contract 11, so the totals of (10,0)
        // are written, cleared, and principal is loaded for 11. The last group is written because
        // end of data also gets past this test.
        curResc->Next();
        if (!curResc->Eof() && fContr->AsInteger() == contrato && fCompl->AsInteger() == compl_) continue;
        gravarRescisao(contrato, compl_, somas);
        if (curResc->Eof()) break;
        contrato = fContr->AsInteger();
        compl_ = fCompl->AsInteger();
        somas = {};
        carregarPrincipal(contrato);
      }
    }
  } catch (...) {
    // Takes the progress panel down before the error travels on to the caller.
    prog.Esconder();
    throw;
  }
  if (falhou)
    MsgTree(pl::ntMsgErro, "Houve erro ao gravar na tabela RescisaoEvento, pode haver inconsistência nos dados.", raiz);
  else
    MsgTree(pl::ntMsgConfirmacao, "Processo concluído.", raiz);
  prog.Esconder();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoFGTSResc);
