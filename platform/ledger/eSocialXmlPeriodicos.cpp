#include "platform/ledger/eSocialXmlPeriodicos.h"

#include "platform/ledger/eSocialXmlComum.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

using namespace esx;

namespace {

// The worker's calculations of a competence (S-1200) or paid in a month
// (S-1210), one row per contract and period.
struct TCalculo {
  int Contrato = 0, Periodo = 0, TipoCalc = 0, Categoria = 0, Estab = 0, TipoInscEstab = 0;
  std::string Matricula, InscEstab, IdeDmDev, Lotacao;
  TDateTime Compet = 0, DataPgto = 0;
  struct TItem {
    int Evento = 0, Tipo = 0;
    std::string Rubrica;
    double Qtd = 0, Valor = 0;
  };
  std::vector<TItem> Itens;
  double Liquido = 0;
  bool TemLiquido = false;
};

const char kCalculos[] =
    "SELECT FP.CODIGOFUNCCONTR, FP.CODIGOPERCALCULO, PC.CODIGOTIPOCALC, F.CATEGESOCIAL, F.MATRICULAESOCIAL, "
    "L.CODIGOESTAB, ES.TIPOINSCR, ES.INSCRFEDERAL, D.IDEDMDEVMENSAL, PC.COMPET, "
    "COALESCE(FP.DATAPGTOFOLHA, PC.DATAPGTO) AS DATAPGTO, "
    "(SELECT MAX(LT.CODIGOLOTACAO) FROM CFGESTABMOXLOTACAO LT WHERE LT.CODIGOEMPRESA = FP.CODIGOEMPRESA AND "
    "LT.CODIGOESTAB = L.CODIGOESTAB AND LT.COMPETINICIAL = (SELECT MAX(LT2.COMPETINICIAL) FROM CFGESTABMOXLOTACAO "
    "LT2 WHERE LT2.CODIGOEMPRESA = FP.CODIGOEMPRESA AND LT2.CODIGOESTAB = L.CODIGOESTAB AND LT2.COMPETINICIAL <= "
    "PC.COMPET)) AS CODIGOLOTACAO, P.CPFFUNC "
    "FROM FUNCPERCALCULO FP "
    "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO "
    "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = FP.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
    "LEFT JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = FP.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "AND L.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2 WHERE L2.CODIGOEMPRESA = FP.CODIGOEMPRESA "
    "AND L2.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND L2.DATATRANSF <= COALESCE(FP.DATALOCAL, PC.DATAFINALFOLHA, "
    "PC.COMPET)) "
    "LEFT JOIN ESTAB ES ON ES.CODIGOEMPRESA = FP.CODIGOEMPRESA AND ES.CODIGOESTAB = L.CODIGOESTAB "
    "LEFT JOIN ESOCIALIDEDMDEVS1210 D ON D.CODIGOEMPRESA = FP.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = "
    "FP.CODIGOFUNCCONTR AND D.CODIGOPERCALCULO = FP.CODIGOPERCALCULO "
    "WHERE FP.CODIGOEMPRESA = :E AND COALESCE(FP.GERARESOCIAL, 1) <> 0";

// The events of the calculations: earnings and deductions below the
// informative range, with their rubric code.
const char kItens[] =
    "SELECT CE.CODIGOFUNCCONTR, CE.CODIGOPERCALCULO, CE.CODIGOEVENTO, EV.CODIGOEVENTOESOCIAL, EV.TIPOEVENTO, "
    "CE.REFEREVENTO, CE.VALOREVENTO, P.CPFFUNC FROM CALCULOEVENTO CE "
    "JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO "
    "JOIN FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR AND "
    "FP.CODIGOPERCALCULO = CE.CODIGOPERCALCULO "
    "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO "
    "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = FP.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
    "WHERE CE.CODIGOEMPRESA = :E AND COALESCE(FP.GERARESOCIAL, 1) <> 0 AND CE.CODIGOEVENTO < "
    "5000 AND CE.VALOREVENTO <> 0 AND COALESCE(EV.GERARESOCIAL, 'S') <> 'N'";

bool EhProvento(int tipo) { return tipo == 1 || tipo == 2; }
bool EhDesconto(int tipo) { return tipo == 3; }

using TCalculosPorCPF = std::map<std::string, std::vector<TCalculo>>;

// The calculations of one worker (cpf given) or of every worker of the
// company (cpf null) under the condition, by CPF.
TCalculosPorCPF LerCalculosDe(int empresa, const std::string* cpf, const std::string& condicao,
                              const std::vector<Variant>& extra, bool pagamentos) {
  std::vector<Variant> v = {empresa};
  if (cpf != nullptr) v.push_back(*cpf);
  v.insert(v.end(), extra.begin(), extra.end());
  const std::string doCpf = cpf != nullptr ? " AND P.CPFFUNC = :CPF" : "";
  TCalculosPorCPF r;
  std::map<std::pair<int, int>, std::pair<std::vector<TCalculo>*, size_t>> pos;
  auto ds = ExecutarSQL(std::string(kCalculos) + doCpf + condicao +
                            " ORDER BY FP.CODIGOFUNCCONTR, FP.CODIGOPERCALCULO",
                        Variant(v));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TCalculo k;
    k.Contrato = ds->Fields(0)->AsInteger();
    k.Periodo = ds->Fields(1)->AsInteger();
    k.TipoCalc = ds->Fields(2)->AsInteger();
    k.Categoria = ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsInteger();
    k.Matricula = ds->Fields(4)->IsNull() ? "" : Trim(ds->Fields(4)->AsString());
    k.Estab = ds->Fields(5)->IsNull() ? 0 : ds->Fields(5)->AsInteger();
    k.TipoInscEstab = ds->Fields(6)->IsNull() ? 0 : ds->Fields(6)->AsInteger();
    k.InscEstab = ds->Fields(7)->IsNull() ? "" : Digitos(ds->Fields(7)->AsString());
    k.IdeDmDev = ds->Fields(8)->IsNull() ? "" : Trim(ds->Fields(8)->AsString());
    if (k.IdeDmDev.empty()) k.IdeDmDev = IdeDmDevPadrao(k.Periodo, k.Contrato);
    k.Compet = ds->Fields(9)->AsDateTime();
    k.DataPgto = ds->Fields(10)->IsNull() ? 0 : ds->Fields(10)->AsDateTime();
    k.Lotacao = ds->Fields(11)->IsNull() ? "" : Trim(ds->Fields(11)->AsString());
    std::vector<TCalculo>& lista = r[Digitos(ds->Fields(12)->AsString())];
    pos[{k.Contrato, k.Periodo}] = {&lista, lista.size()};
    lista.push_back(std::move(k));
  }
  if (r.empty()) return r;
  auto it = ExecutarSQL(std::string(kItens) + doCpf + condicao +
                            " ORDER BY CE.CODIGOFUNCCONTR, CE.CODIGOPERCALCULO, CE.CODIGOEVENTO",
                        Variant(v));
  for (it->First(); !it->Eof(); it->Next()) {
    auto p = pos.find({it->Fields(0)->AsInteger(), it->Fields(1)->AsInteger()});
    if (p == pos.end()) continue;
    TCalculo::TItem i;
    i.Evento = it->Fields(2)->AsInteger();
    i.Rubrica = it->Fields(3)->IsNull() ? std::to_string(i.Evento) : it->Fields(3)->AsString();
    i.Tipo = it->Fields(4)->IsNull() ? 0 : it->Fields(4)->AsInteger();
    i.Qtd = it->Fields(5)->IsNull() ? 0 : it->Fields(5)->AsFloat();
    i.Valor = it->Fields(6)->AsFloat();
    (*p->second.first)[p->second.second].Itens.push_back(i);
  }
  if (pagamentos) {
    std::vector<Variant> vp = {empresa};
    if (cpf != nullptr) vp.push_back(*cpf);
    auto pg = ExecutarSQL(
        "SELECT G.CODIGOFUNCCONTR, G.CODIGOPERCALCULO, SUM(G.VALORLIQUIDO) FROM FUNCPERCALCULOPGTO G JOIN FUNCCONTRATO "
        "F ON F.CODIGOEMPRESA = G.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = G.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
        "P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE G.CODIGOEMPRESA = :E" + doCpf +
            " GROUP BY G.CODIGOFUNCCONTR, G.CODIGOPERCALCULO",
        Variant(vp));
    for (pg->First(); !pg->Eof(); pg->Next()) {
      auto p = pos.find({pg->Fields(0)->AsInteger(), pg->Fields(1)->AsInteger()});
      if (p == pos.end() || pg->Fields(2)->IsNull()) continue;
      TCalculo& k = (*p->second.first)[p->second.second];
      k.Liquido = pg->Fields(2)->AsFloat();
      k.TemLiquido = true;
    }
  }
  return r;
}

// Inside a recording batch (a writer's walk over its workers) the payroll
// does not change: the company's calculations are read once per batch and
// condition, then served by CPF. Outside a batch every call reads afresh.
std::vector<TCalculo> LerCalculos(int empresa, const std::string& cpf, const std::string& condicao,
                                  std::vector<Variant> extra, bool pagamentos) {
  TnLoteGravacaoeSocial* lote = TnLoteGravacaoeSocial::Atual();
  if (lote == nullptr) return LerCalculosDe(empresa, &cpf, condicao, extra, pagamentos)[cpf];
  thread_local struct {
    std::uint64_t lote = 0;
    std::string chave;
    TCalculosPorCPF calculos;
  } cache;
  std::string chave = std::to_string(empresa) + "|" + condicao + "|" + (pagamentos ? "1" : "0");
  for (const Variant& e : extra) chave += "|" + std::to_string(static_cast<int>(e.AsDateTime()));
  if (cache.lote != lote->Id() || cache.chave != chave) {
    cache.calculos = LerCalculosDe(empresa, nullptr, condicao, extra, pagamentos);
    cache.lote = lote->Id();
    cache.chave = std::move(chave);
  }
  auto it = cache.calculos.find(cpf);
  return it == cache.calculos.end() ? std::vector<TCalculo>() : it->second;
}

std::string TipoCalcCondicao(int ind) {
  return ind == 2 ? " AND PC.CODIGOTIPOCALC = 11" : " AND PC.CODIGOTIPOCALC <> 11";
}

Variant DataV(TDateTime d) { return Variant::FromDate(DateOf(d)); }

}  // namespace

const char* VersaoProcessoeSocial() { return "Folha 1.0"; }

std::string IdeDmDevPadrao(int periodo, int contrato) {
  return std::to_string(periodo) + "-" + std::to_string(contrato);
}

// --- S-1200 -------------------------------------------------------------------

namespace {
// S-1200 and S-1202: the worker's payslips of the competence. The own
// regime (S-1202) has the establishment without tax allocation.
std::string MontarRemuneracao(const TnContextoXMLeSocial& c, bool rpps) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const std::string cpf = Digitos(CampoTexto(t, "CPFFUNC"));
  if (cpf.size() != 11) FaltaCampo(t, cpf, "cpfTrab");
  const int ind = CampoInt(t, "INDAPURACAO", 1);
  const TDateTime compet = CampoData(t, "COMPET");
  const auto calculos =
      LerCalculos(t.Empresa, cpf, " AND PC.COMPET = :C" + TipoCalcCondicao(ind), {DataV(compet)}, false);
  if (calculos.empty()) FaltaCampo(t, cpf, "dmDev", "nenhum cálculo na competência " + FormatDateTime("mm/yyyy", compet));
  std::string x = Abertura(c, versao);
  x += IdeEvento(c, true, true, ind, compet);
  x += IdeEmpregador(c);
  x += "<ideTrabalhador>";
  Tag(x, "cpfTrab", cpf);
  x += "</ideTrabalhador>";
  for (const TCalculo& k : calculos) {
    if (k.Categoria == 0) FaltaCampo(t, cpf, "codCateg", "contrato " + std::to_string(k.Contrato));
    x += "<dmDev>";
    Tag(x, "ideDmDev", k.IdeDmDev);
    Tag(x, "codCateg", std::to_string(k.Categoria));
    if (!k.Itens.empty()) {
      if (k.InscEstab.empty()) FaltaCampo(t, cpf, "nrInsc do estabelecimento", "estabelecimento " + std::to_string(k.Estab));
      if (rpps) {
        if (k.InscEstab.size() != 14) FaltaCampo(t, cpf, "ideEstab/nrInsc (CNPJ)", "estabelecimento " + std::to_string(k.Estab));
        x += "<infoPerApur><ideEstab>";
        Tag(x, "tpInsc", "1");
        Tag(x, "nrInsc", k.InscEstab);
      } else {
        if (k.Lotacao.empty()) FaltaCampo(t, cpf, "codLotacao", "estabelecimento " + std::to_string(k.Estab));
        x += "<infoPerApur><ideEstabLot>";
        if (k.InscEstab.size() != 14) FaltaCampo(t, cpf, "ideEstabLot/nrInsc (CNPJ)", "estabelecimento " + std::to_string(k.Estab));
        Tag(x, "tpInsc", "1");
        Tag(x, "nrInsc", k.InscEstab);
        Tag(x, "codLotacao", k.Lotacao);
      }
      x += "<remunPerApur>";
      if (!k.Matricula.empty()) Tag(x, "matricula", k.Matricula);
      for (const auto& i : k.Itens) {
        x += "<itensRemun>";
        Tag(x, "codRubr", Trim(i.Rubrica));
        // Substituto: the rubric table of S-1010 is identified by the company code.
        Tag(x, "ideTabRubr", std::to_string(t.Empresa));
        if (i.Qtd > 0.005) Tag(x, "qtdRubr", Valor2(i.Qtd));
        Tag(x, "vrRubr", Valor2(std::fabs(i.Valor)));
        Tag(x, "indApurIR", "0");
        x += "</itensRemun>";
      }
      x += rpps ? "</remunPerApur></ideEstab></infoPerApur>" : "</remunPerApur></ideEstabLot></infoPerApur>";
    }
    x += "</dmDev>";
  }
  return x + Fechamento(c);
}
}  // namespace

std::string MontarXMLS1200(const TnContextoXMLeSocial& c) { return MontarRemuneracao(c, false); }
std::string MontarXMLS1202(const TnContextoXMLeSocial& c) { return MontarRemuneracao(c, true); }

// --- S-1280 -------------------------------------------------------------------

// The company's payroll relief (Law 12.546): the employer's contribution
// on the payroll fully replaced, so no reduction percentage.
std::string MontarXMLS1280(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const int ind = CampoInt(t, "INDAPURACAO", 1);
  const TDateTime compet = CampoData(t, "COMPET");
  std::string x = Abertura(c, versao);
  x += IdeEvento(c, true, true, ind, compet);
  x += IdeEmpregador(c);
  auto ds = ExecutarSQL(
      "SELECT DESNONERAFOLHA FROM ESOCIALCFG WHERE CODIGOEMPRESA = :E AND DATAINICIAL = (SELECT MAX(C2.DATAINICIAL) "
      "FROM ESOCIALCFG C2 WHERE C2.CODIGOEMPRESA = :E2 AND C2.DATAINICIAL <= :D)",
      VarArrayOf({t.Empresa, t.Empresa, DataV(EndOfTheMonth(compet))}));
  if (!ds->IsEmpty() && !ds->Fields(0)->IsNull() && ds->Fields(0)->AsInteger() == 1) {
    x += "<infoSubstPatr>";
    Tag(x, "indSubstPatr", "1");
    Tag(x, "percRedContrib", "0.00");
    x += "</infoSubstPatr>";
  }
  return x + Fechamento(c);
}

// --- S-1210 -------------------------------------------------------------------

std::string MontarXMLS1210(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const std::string cpf = Digitos(CampoTexto(t, "CPFFUNC"));
  if (cpf.size() != 11) FaltaCampo(t, cpf, "cpfBenef");
  const TDateTime compet = CampoData(t, "COMPET");
  const auto calculos = LerCalculos(t.Empresa, cpf, " AND COALESCE(FP.DATAPGTOFOLHA, PC.DATAPGTO) BETWEEN :DI AND :DF",
                                    {DataV(compet), DataV(EndOfTheMonth(compet))}, true);
  if (calculos.empty() && versao != V::nvlS01_03)
    throw Exception("Evento S-1210 da empresa " + std::to_string(t.Empresa) + ", trabalhador " + cpf +
                    ": o leiaute " + TneSocialVersaoLeiauteEnum::GetName(versao) +
                    " exige um pagamento (infoPgto) e não há pagamento no mês " + FormatDateTime("mm/yyyy", compet) +
                    ".");
  std::string x = Abertura(c, versao);
  x += IdeEvento(c, true, false, 1, compet);
  x += IdeEmpregador(c);
  x += "<ideBenef>";
  Tag(x, "cpfBenef", cpf);
  for (const TCalculo& k : calculos) {
    double liquido = k.Liquido;
    if (!k.TemLiquido) {
      liquido = 0;
      for (const auto& i : k.Itens) {
        if (EhProvento(i.Tipo)) liquido += i.Valor;
        if (EhDesconto(i.Tipo)) liquido -= i.Valor;
      }
    }
    x += "<infoPgto>";
    Tag(x, "dtPgto", FormatDateTime("yyyy-mm-dd", k.DataPgto));
    Tag(x, "tpPgto", "1");
    Tag(x, "perRef", PerApur(k.Compet, k.TipoCalc == 11 ? 2 : 1));
    Tag(x, "ideDmDev", k.IdeDmDev);
    Tag(x, "vrLiq", Valor2(liquido < 0 ? 0 : liquido));
    x += "</infoPgto>";
  }
  // IRRF complement (S-1.2 on): the dependants deducted in the month.
  if (versao == V::nvlS01_02 || versao == V::nvlS01_03) {
    auto dep = ExecutarSQL(
        "SELECT D.CPFDEPEND, D.DATANASC, D.NOMEDEPEND FROM DEPENDENTE D JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = "
        "D.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
        "F.CODIGOFUNCPESSOA WHERE D.CODIGOEMPRESA = :E AND P.CPFFUNC = :CPF AND (D.DATABAIXA IS NULL OR D.DATABAIXA >= "
        ":DI) AND EXISTS (SELECT 1 FROM DEPENDPERIR R WHERE R.CODIGOEMPRESA = D.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = "
        "D.CODIGOFUNCCONTR AND R.CODIGODEPEND = D.CODIGODEPEND AND R.DATAINICIAL <= :DF AND (R.DATAFINAL IS NULL OR "
        "R.DATAFINAL >= :DI2)) ORDER BY D.CODIGOFUNCCONTR, D.CODIGODEPEND",
        VarArrayOf({t.Empresa, cpf, DataV(compet), DataV(EndOfTheMonth(compet)), DataV(compet)}));
    std::string deps;
    std::vector<std::string> vistos;
    for (dep->First(); !dep->Eof(); dep->Next()) {
      const std::string cpfDep = dep->Fields(0)->IsNull() ? "" : Digitos(dep->Fields(0)->AsString());
      if (cpfDep.size() != 11) FaltaCampo(t, cpf, "infoDep/cpfDep", Trim(dep->Fields(2)->AsString()));
      bool repetido = false;
      for (const auto& v : vistos) repetido = repetido || v == cpfDep;
      if (repetido) continue;
      vistos.push_back(cpfDep);
      deps += "<infoDep>";
      Tag(deps, "cpfDep", cpfDep);
      if (!dep->Fields(1)->IsNull()) Tag(deps, "dtNascto", FormatDateTime("yyyy-mm-dd", dep->Fields(1)->AsDateTime()));
      if (!dep->Fields(2)->IsNull() && !Trim(dep->Fields(2)->AsString()).empty())
        Tag(deps, "nome", Trim(dep->Fields(2)->AsString()));
      Tag(deps, "depIRRF", "S");
      deps += "</infoDep>";
    }
    if (!deps.empty()) x += "<infoIRComplem>" + deps + "</infoIRComplem>";
  }
  x += "</ideBenef>";
  return x + Fechamento(c);
}

// --- S-1298 / S-1299 ------------------------------------------------------------

namespace {
bool TemEventoNaCompetencia(int empresa, const char* evento, TDateTime compet, std::int64_t alem) {
  auto ds = ExecutarSQL(
      "SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND EVENTO = :EV AND DATA BETWEEN :DI AND :DF "
      "AND CODIGOESOCIALTRANSACAO <> :C AND STATUS NOT IN " +
          TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados()),
      VarArrayOf({empresa, evento, DataV(compet), DataV(EndOfTheMonth(compet)), static_cast<long long>(alem)}));
  return ds->Fields(0)->AsInteger() > 0;
}
}  // namespace

std::string MontarXMLS1299(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const int ind = CampoInt(t, "INDAPURACAO", 1);
  const TDateTime compet = CampoData(t, "COMPET");
  auto sn = [&](const char* ev) { return TemEventoNaCompetencia(t.Empresa, ev, compet, c.Codigo) ? "S" : "N"; };
  std::string x = Abertura(c, versao);
  x += IdeEvento(c, false, true, ind, compet);
  x += IdeEmpregador(c);
  x += "<infoFech>";
  Tag(x, "evtRemun", sn("S-1200"));
  if (versao != V::nvlS01_00) Tag(x, "evtPgtos", sn("S-1210"));
  Tag(x, "evtComProd", sn("S-1260"));
  Tag(x, "evtContratAvNP", sn("S-1270"));
  Tag(x, "evtInfoComplPer", sn("S-1280"));
  if (CampoTexto(t, "INDEXCAPURS1250") == "S") Tag(x, "indExcApur1250", "S");
  if (CampoTexto(t, "TRANSDCTFWEB") == "S") Tag(x, "transDCTFWeb", "S");
  x += "</infoFech>";
  return x + Fechamento(c);
}

std::string MontarXMLS1298(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const int ind = CampoInt(t, "INDAPURACAO", 1);
  const TDateTime compet = CampoData(t, "COMPET");
  std::string x = Abertura(c, versao);
  x += IdeEvento(c, false, true, ind, compet);
  x += IdeEmpregador(c);
  return x + Fechamento(c);
}

void RegistrarMontadoresXMLPeriodicoseSocial() {
  RegistrarMontadorXMLeSocial("S-1200", MontarXMLS1200);
  RegistrarMontadorXMLeSocial("S-1202", MontarXMLS1202);
  RegistrarMontadorXMLeSocial("S-1210", MontarXMLS1210);
  RegistrarMontadorXMLeSocial("S-1280", MontarXMLS1280);
  RegistrarMontadorXMLeSocial("S-1298", MontarXMLS1298);
  RegistrarMontadorXMLeSocial("S-1299", MontarXMLS1299);
  RegistrarMontadorXMLeSocial("S-1260", MontarXMLS1260);
  RegistrarMontadorXMLeSocial("S-1270", MontarXMLS1270);
  RegistrarMontadorXMLeSocial("S-3000", MontarXMLS3000);
}

namespace {
const bool kRegistrados = (RegistrarMontadoresXMLPeriodicoseSocial(), true);
}

}  // namespace pl
