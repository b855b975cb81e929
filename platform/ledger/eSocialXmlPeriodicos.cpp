#include "platform/ledger/eSocialXmlPeriodicos.h"

#include "platform/ledger/eSocialQuantidadeRubrica.h"
#include "platform/ledger/eSocialXmlComum.h"

#include <algorithm>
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
#include "platform/ledger/eSocialExclusao.h"

namespace pl {

using namespace esx;

namespace {

// The worker's calculations of a competence (S-1200) or paid in a month
// (S-1210), one row per contract and period.
struct TCalculo {
  int Contrato = 0, Periodo = 0, TipoCalc = 0, Categoria = 0, Estab = 0, TipoInscEstab = 0;
  int IndMV = 0, GerarESocial = 1;
  int RegimePrev = 0;  // REGIMEPREV (0: not registered)
  std::string Matricula, InscEstab, IdeDmDev, Lotacao, IdeDmDevRescisao, Nome;
  TDateTime Compet = 0, DataPgto = 0, Nascimento = 0, Demissao = 0;
  bool TemCadastro = false;  // an S-2200/S-2300 of the contract still counts
  struct TItem {
    int Evento = 0, Tipo = 0, TipoReferencia = 0, Natureza = 0;
    std::string Rubrica;
    double Qtd = 0, Valor = 0;
    // The discount of a vacation receipt's net (structures 97.07.01 and
    // 97.07.02): the part of the payslip paid earlier with the receipt.
    bool LiquidoFerias = false;
  };
  std::vector<TItem> Itens;
  // Differences of earlier periods paid in this calculation by collective
  // agreements (per agreement and earlier period).
  struct TItemAnterior {
    int Acordo = 0;
    TDateTime Homologacao = 0, PerRef = 0;
    std::string Rubrica;
    double Valor = 0;
  };
  std::vector<TItemAnterior> Anteriores;
  double Liquido = 0;
  bool TemLiquido = false;
  // The net the calculation recorded (event 5020) of a row whose pay it
  // marked as the termination's (GERARESOCIAL 2); -1 when none.
  double LiquidoRescisao = -1;
  // The instalments of its net, each with its payment date (FUNCPERCALCULOPGTO:
  // a split payment, or the payments an import recorded from S-1210).
  std::vector<std::pair<TDateTime, double>> Parcelas;
};

const char kCalculosModelo[] =
    "SELECT FP.CODIGOFUNCCONTR, FP.CODIGOPERCALCULO, PC.CODIGOTIPOCALC, F.CATEGESOCIAL, F.MATRICULAESOCIAL, "
    "L.CODIGOESTAB, ES.TIPOINSCR, ES.INSCRFEDERAL, D.IDEDMDEVMENSAL, PC.COMPET, "
    "COALESCE(FP.DATAPGTOFOLHA, PC.DATAPGTO) AS DATAPGTO, "
    "(SELECT MAX(LT.CODIGOLOTACAO) FROM CFGESTABMOXLOTACAO LT WHERE LT.CODIGOEMPRESA = FP.CODIGOEMPRESA AND "
    "LT.CODIGOESTAB = L.CODIGOESTAB AND LT.COMPETINICIAL = (SELECT MAX(LT2.COMPETINICIAL) FROM CFGESTABMOXLOTACAO "
    "LT2 WHERE LT2.CODIGOEMPRESA = FP.CODIGOEMPRESA AND LT2.CODIGOESTAB = L.CODIGOESTAB AND LT2.COMPETINICIAL <= "
    "PC.COMPET)) AS CODIGOLOTACAO, P.CPFFUNC, FP.INDMV, P.NOMEFUNC, P.DATANASC, D.IDEDMDEVRESCISAO, F.DATADEM, "
    "CASE WHEN EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2200 X ON X.CODIGOEMPRESA = "
    "T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = "
    "FP.CODIGOEMPRESA AND T.EVENTO = 'S-2200' AND X.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND T.STATUS NOT IN "
    "%DESCARTADOS%) OR EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2300 X ON X.CODIGOEMPRESA = "
    "T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = "
    "FP.CODIGOEMPRESA AND T.EVENTO = 'S-2300' AND X.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND T.STATUS NOT IN "
    "%DESCARTADOS%) THEN 1 ELSE 0 END AS TEMCADASTRO, COALESCE(FP.GERARESOCIAL, 1) AS GERARESOCIAL, F.REGIMEPREV "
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

const std::string& SqlCalculos() {
  static const std::string r = [] {
    std::string q = kCalculosModelo;
    const std::string d = TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados());
    for (auto p = q.find("%DESCARTADOS%"); p != std::string::npos; p = q.find("%DESCARTADOS%"))
      q.replace(p, 13, d);
    return q;
  }();
  return r;
}

// Differences of earlier periods of collective agreements paid in the
// calculations (the agreement's calculation is FP/PC).
const char kAnteriores[] =
    "SELECT DT.CODIGOFUNCCONTR, DT.CODIGOPERCALCULODISSIDIO, DT.CODIGOSINDDISSIDIOEMP, SD.DATAHOMOLOGACAO, PA.COMPET, "
    "DT.CODIGOEVENTO, EV.CODIGOEVENTOESOCIAL, SUM(DT.VALOREVENTO) FROM SINDDISSIDIOCALCULOPARCDET DT "
    "JOIN SINDDISSIDIO SD ON SD.CODIGOSINDDISSIDIO = DT.CODIGOSINDDISSIDIOEMP "
    "JOIN PERIODOCALCULO PA ON PA.CODIGOEMPRESA = DT.CODIGOEMPRESA AND PA.CODIGOPERCALCULO = DT.CODIGOPERCALCULO "
    "JOIN EVENTO EV ON EV.CODIGOEVENTO = DT.CODIGOEVENTO "
    "JOIN FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = DT.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = DT.CODIGOFUNCCONTR AND "
    "FP.CODIGOPERCALCULO = DT.CODIGOPERCALCULODISSIDIO "
    "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO "
    "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = FP.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
    "WHERE DT.CODIGOEMPRESA = :E AND COALESCE(FP.GERARESOCIAL, 1) <> 0 AND DT.CODIGOEVENTO < 5000 AND "
    "DT.VALOREVENTO <> 0 AND COALESCE(EV.GERARESOCIAL, 'S') <> 'N'";

// The events of the calculations: earnings and deductions below the
// informative range, with their rubric code.
const char kItens[] =
    "SELECT CE.CODIGOFUNCCONTR, CE.CODIGOPERCALCULO, CE.CODIGOEVENTO, EV.CODIGOEVENTOESOCIAL, EV.TIPOEVENTO, "
    "CE.REFEREVENTO, CE.VALOREVENTO, P.CPFFUNC, EV.REFEREVENTO, EV.CODIGOESTRUT FROM CALCULOEVENTO CE "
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
  auto ds = ExecutarSQL(SqlCalculos() + doCpf + condicao +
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
    k.IndMV = ds->Fields(13)->IsNull() ? 0 : ds->Fields(13)->AsInteger();
    k.Nome = ds->Fields(14)->IsNull() ? "" : Trim(ds->Fields(14)->AsString());
    k.Nascimento = ds->Fields(15)->IsNull() ? 0 : ds->Fields(15)->AsDateTime();
    k.IdeDmDevRescisao = ds->Fields(16)->IsNull() ? "" : Trim(ds->Fields(16)->AsString());
    k.Demissao = ds->Fields(17)->IsNull() ? 0 : ds->Fields(17)->AsDateTime();
    k.TemCadastro = ds->Fields(18)->AsInteger() != 0;
    k.GerarESocial = ds->Fields(19)->AsInteger();
    k.RegimePrev = ds->Fields(20)->IsNull() ? 0 : ds->Fields(20)->AsInteger();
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
    // The rubric code is the payroll event's, as the rubric table (S-1010) sends it.
    i.Rubrica = std::to_string(i.Evento);
    i.Tipo = it->Fields(4)->IsNull() ? 0 : it->Fields(4)->AsInteger();
    i.Qtd = it->Fields(5)->IsNull() ? 0 : it->Fields(5)->AsFloat();
    i.Valor = it->Fields(6)->AsFloat();
    i.TipoReferencia = it->Fields(8)->IsNull() ? 0 : it->Fields(8)->AsInteger();
    i.Natureza = it->Fields(3)->IsNull() ? 0 : it->Fields(3)->AsInteger();
    if (!it->Fields(9)->IsNull()) {
      const std::string estrutura = Trim(it->Fields(9)->AsString());
      i.LiquidoFerias = estrutura == "97.07.01" || estrutura == "97.07.02";
    }
    (*p->second.first)[p->second.second].Itens.push_back(i);
  }
  if (!pagamentos) {
    auto an = ExecutarSQL(std::string(kAnteriores) + doCpf + condicao +
                              " GROUP BY DT.CODIGOFUNCCONTR, DT.CODIGOPERCALCULODISSIDIO, DT.CODIGOSINDDISSIDIOEMP, "
                              "SD.DATAHOMOLOGACAO, PA.COMPET, DT.CODIGOEVENTO, EV.CODIGOEVENTOESOCIAL ORDER BY 1, 2, 3, "
                              "5, 6",
                          Variant(v));
    for (an->First(); !an->Eof(); an->Next()) {
      auto p = pos.find({an->Fields(0)->AsInteger(), an->Fields(1)->AsInteger()});
      if (p == pos.end() || an->Fields(7)->IsNull() || std::fabs(an->Fields(7)->AsFloat()) < 0.005) continue;
      TCalculo::TItemAnterior i;
      i.Acordo = an->Fields(2)->AsInteger();
      i.Homologacao = an->Fields(3)->IsNull() ? 0 : an->Fields(3)->AsDateTime();
      i.PerRef = an->Fields(4)->AsDateTime();
      i.Rubrica = Trim(an->Fields(5)->AsString());
      i.Valor = an->Fields(7)->AsFloat();
      (*p->second.first)[p->second.second].Anteriores.push_back(i);
    }
  }
  if (pagamentos) {
    // A monthly row whose pay the termination carries: its own net, 0.00
    // when the termination paid it (its payment is the termination's).
    auto lq = ExecutarSQL(
        "SELECT CE.CODIGOFUNCCONTR, CE.CODIGOPERCALCULO, CE.VALOREVENTO FROM CALCULOEVENTO CE "
        "JOIN FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = "
        "CE.CODIGOFUNCCONTR AND FP.CODIGOPERCALCULO = CE.CODIGOPERCALCULO "
        "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
        "FP.CODIGOPERCALCULO "
        "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = FP.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = "
        "FP.CODIGOFUNCCONTR "
        "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
        "WHERE CE.CODIGOEMPRESA = :E AND FP.GERARESOCIAL = 2 AND CE.CODIGOEVENTO = 5020" +
            doCpf + condicao,
        Variant(v));
    for (lq->First(); !lq->Eof(); lq->Next()) {
      auto p = pos.find({lq->Fields(0)->AsInteger(), lq->Fields(1)->AsInteger()});
      if (p == pos.end() || lq->Fields(2)->IsNull()) continue;
      (*p->second.first)[p->second.second].LiquidoRescisao = lq->Fields(2)->AsFloat();
    }
    std::vector<Variant> vp = {empresa};
    if (cpf != nullptr) vp.push_back(*cpf);
    auto pg = ExecutarSQL(
        "SELECT G.CODIGOFUNCCONTR, G.CODIGOPERCALCULO, G.DATAPGTO, G.VALORLIQUIDO FROM FUNCPERCALCULOPGTO G JOIN "
        "FUNCCONTRATO F ON F.CODIGOEMPRESA = G.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = G.CODIGOFUNCCONTR JOIN FUNCPESSOA "
        "P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE G.CODIGOEMPRESA = :E" + doCpf +
            " ORDER BY G.CODIGOFUNCCONTR, G.CODIGOPERCALCULO, G.DATAPGTO",
        Variant(vp));
    for (pg->First(); !pg->Eof(); pg->Next()) {
      auto p = pos.find({pg->Fields(0)->AsInteger(), pg->Fields(1)->AsInteger()});
      if (p == pos.end() || pg->Fields(3)->IsNull()) continue;
      TCalculo& k = (*p->second.first)[p->second.second];
      k.Liquido = (k.TemLiquido ? k.Liquido : 0) + pg->Fields(3)->AsFloat();
      k.TemLiquido = true;
      k.Parcelas.emplace_back(DateOf(pg->Fields(2)->AsDateTime()), pg->Fields(3)->AsFloat());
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

// The payslips of S-1200: the annual period the full 13th salary of the
// competence and the 13th's instalments (20, 21) of its year; the monthly
// one every other type of the competence but the terminations (60, 61) and
// the pay the calculation marked as the termination's (GERARESOCIAL 2),
// which go to the termination event. Placeholders: ValoresApuracao.
std::string TipoCalcCondicao(int ind) {
  return ind == 2 ? " AND ((PC.CODIGOTIPOCALC = 11 AND PC.COMPET = :C) OR (PC.CODIGOTIPOCALC IN (20, 21) AND "
                    "PC.COMPET BETWEEN :A AND :C2))"
                  : " AND PC.COMPET = :C AND PC.CODIGOTIPOCALC NOT IN (11, 20, 21, 60, 61) AND "
                    "COALESCE(FP.GERARESOCIAL, 1) <> 2";
}
std::vector<Variant> ValoresApuracao(TDateTime compet, int ind) {
  const Variant c = Variant::FromDate(DateOf(StartOfTheMonth(compet)));
  if (ind != 2) return {c};
  return {c, Variant::FromDate(EncodeDate(YearOf(compet), 1, 1)), c};
}

Variant DataV(TDateTime d) { return Variant::FromDate(DateOf(d)); }

// A calculation of the 13th salary's annual payslip.
bool EhDecimoTerceiro(int tipoCalc) { return tipoCalc == 11 || tipoCalc == 20 || tipoCalc == 21; }

}  // namespace

const char* VersaoProcessoeSocial() { return "Folha 1.0"; }

std::string IdeDmDevPadrao(int periodo, int contrato) {
  return std::to_string(periodo) + "-" + std::to_string(contrato);
}

std::string IdeDmDevRescisao(int empresa, int contrato, int complementar, int periodo) {
  if (periodo == 0) return "RESC-" + std::to_string(contrato) + "-" + std::to_string(complementar);
  auto ds = ExecutarSQL(
      "SELECT IDEDMDEVRESCISAO FROM ESOCIALIDEDMDEVS1210 WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
      "CODIGOPERCALCULO = :P",
      VarArrayOf({empresa, contrato, periodo}));
  if (!ds->IsEmpty() && !ds->Fields(0)->IsNull() && !Trim(ds->Fields(0)->AsString()).empty())
    return Trim(ds->Fields(0)->AsString());
  return IdeDmDevPadrao(periodo, contrato);
}

// --- S-1200 -------------------------------------------------------------------

namespace {

// A contract of the own social security regime (S-1202): the regime
// registered, or, not registered, a servant's category.
bool RegimeProprio(const TCalculo& k) {
  return k.RegimePrev != 0 ? k.RegimePrev == 2 : k.Categoria >= 301 && k.Categoria <= 309;
}

// The categories whose bond starts with an admission event (S-2200):
// employees and the statutory servants.
bool CategoriaComAdmissao(int categoria) {
  if (categoria >= 101 && categoria <= 199) return true;
  for (int c : {301, 302, 303, 306, 307, 309, 310, 312})
    if (categoria == c) return true;
  return false;
}

// infoAgNocivo is required of the employees, the temporary workers and the
// servants (1XX, 2XX, 3XX) and, in the payslip's own period, of the
// categories 731, 734 and 738.
bool ComAgenteNocivo(int categoria, bool periodoApuracao) {
  if (categoria >= 100 && categoria <= 399) return true;
  return periodoApuracao && (categoria == 731 || categoria == 734 || categoria == 738);
}

// A birth date the register holds (a null one reads as 0, 30/12/1899).
bool DataNascimento(TDateTime d) { return d != 0 && d >= EncodeDate(1890, 1, 1); }

// At most `n` characters of a UTF-8 text.
std::string Caracteres(const std::string& s, size_t n) {
  size_t i = 0, k = 0;
  while (i < s.size() && k < n) {
    const unsigned char ch = static_cast<unsigned char>(s[i]);
    i += ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
    ++k;
  }
  return s.substr(0, std::min(i, s.size()));
}

// infoMV: the worker's contracts with employers outside the system and the
// contribution base declared for them in the competence (the 13th salary's
// in the annual period). Left out when the payroll holds no such base.
std::string InfoMV(int indMV, const std::string& cpf, TDateTime compet, int ind, const TnTransacaoeSocial& t) {
  if (indMV < 1 || indMV > 3) return {};
  const char* base = ind == 2 ? "B.INSSBASE13" : "B.INSSBASEMENSAL";
  auto ds = ExecutarSQL(
      std::string("SELECT O.INSCRFEDERAL, X.CATEGESOCIAL, SUM(") + base +
          ") FROM MULTIPLOVINCFORATOVARIS X JOIN MULTVINCFORATOVARISBASE B ON B.TIPOMULTVINCULO = "
          "X.TIPOMULTVINCULO AND B.INSCRFEDERAL = X.INSCRFEDERAL AND B.CODIGOOUTEMP = X.CODIGOOUTEMP AND "
          "B.DATAINICIAL = X.DATAINICIAL AND B.COMPETINICIAL <= :C AND B.COMPETFINAL >= :C2 JOIN OUTRAEMPRESA O ON "
          "O.CODIGOOUTEMP = X.CODIGOOUTEMP WHERE X.TIPOMULTVINCULO = 1 AND X.INSCRFEDERAL = :CPF AND "
          "X.DATAINICIAL <= :F AND (X.DATAFINAL IS NULL OR X.DATAFINAL >= :C3) GROUP BY O.INSCRFEDERAL, "
          "X.CATEGESOCIAL ORDER BY 1, 2",
      VarArrayOf({DataV(compet), DataV(compet), cpf, DataV(EndOfTheMonth(compet)), DataV(compet)}));
  std::string r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->Fields(2)->IsNull() || ds->Fields(2)->AsFloat() < 0.005) continue;
    const std::string insc = ds->Fields(0)->IsNull() ? "" : Digitos(ds->Fields(0)->AsString());
    if (insc.size() != 14 && insc.size() != 11) FaltaCampo(t, cpf, "remunOutrEmpr/nrInsc", "outra empresa sem CNPJ/CPF");
    if (ds->Fields(1)->IsNull()) FaltaCampo(t, cpf, "remunOutrEmpr/codCateg", "vínculo na empresa " + insc);
    r += "<remunOutrEmpr>";
    Tag(r, "tpInsc", insc.size() == 14 ? "1" : "2");
    Tag(r, "nrInsc", insc);
    Tag(r, "codCateg", std::to_string(ds->Fields(1)->AsInteger()));
    Tag(r, "vlrRemunOE", Valor2(ds->Fields(2)->AsFloat()));
    r += "</remunOutrEmpr>";
  }
  if (r.empty()) return {};
  std::string x = "<infoMV>";
  Tag(x, "indMV", std::to_string(indMV));
  return x + r + "</infoMV>";
}

void ItensRemun(std::string& x, const std::string& rubrica, int empresa, int tipoReferencia, double referencia,
                double valor, int natureza = 0) {
  x += "<itensRemun>";
  Tag(x, "codRubr", Trim(rubrica));
  // Substituto: the company's rubric table register — the table of S-1010 is identified by the company code.
  Tag(x, "ideTabRubr", std::to_string(empresa));
  const TnQuantidadeRubricaeSocial q = QuantidadeRubricaeSocial(tipoReferencia, referencia, natureza);
  if (q.Qtd > 0) Tag(x, "qtdRubr", Valor2(q.Qtd));
  if (q.Fator > 0) Tag(x, "fatorRubr", Valor2(q.Fator));
  Tag(x, "vrRubr", Valor2(std::fabs(valor)));
  Tag(x, "indApurIR", "0");
  x += "</itensRemun>";
}

// A payment to a self-employed worker outside the payroll (TERCEIROPGTO)
// of the worker's CPF: a payslip of its own ("TERC-<third party>-<seq>"),
// its services the items (the rubric code is the service's, as the rubric
// table sends it), paid on the payment's date.
struct TPagamentoTerceiro {
  int Terceiro = 0, Seq = 0, Categoria = 0, Estab = 0;
  TDateTime Compet = 0, DataPgto = 0, Nascimento = 0;
  std::string Nome, InscEstab, Lotacao, Ide, Agente;
  struct TServico {
    int Codigo = 0, Tipo = 0;
    double Valor = 0;
  };
  std::vector<TServico> Servicos;
  double Liquido() const {
    double l = 0;
    for (const auto& v : Servicos) l += EhProvento(v.Tipo) ? v.Valor : EhDesconto(v.Tipo) ? -v.Valor : 0;
    return l;
  }
};

std::vector<TPagamentoTerceiro> LerPagamentosTerceiro(int empresa, const std::string& cpf, const std::string& condicao,
                                                      const std::vector<Variant>& extra) {
  std::vector<Variant> v = {empresa, cpf};
  v.insert(v.end(), extra.begin(), extra.end());
  auto ds = ExecutarSQL(
      "SELECT TP.CODIGOTERC, TP.SEQ, T.CATEGESOCIAL, TP.CODIGOESTAB, TP.COMPET, TP.DATAPGTO, T.NOMETERC, T.DATANASC, "
      "ES.INSCRFEDERAL, (SELECT MAX(LT.CODIGOLOTACAO) FROM CFGESTABMOXLOTACAO LT WHERE LT.CODIGOEMPRESA = "
      "TP.CODIGOEMPRESA AND LT.CODIGOESTAB = TP.CODIGOESTAB AND LT.COMPETINICIAL = (SELECT MAX(LT2.COMPETINICIAL) "
      "FROM CFGESTABMOXLOTACAO LT2 WHERE LT2.CODIGOEMPRESA = TP.CODIGOEMPRESA AND LT2.CODIGOESTAB = TP.CODIGOESTAB "
      "AND LT2.COMPETINICIAL <= TP.COMPET)), TB.AGENTENOCIVO FROM TERCEIROPGTO TP JOIN TERCEIRO T ON T.CODIGOTERC = "
      "TP.CODIGOTERC LEFT JOIN TERCEIROBANCO TB ON TB.CODIGOEMPRESA = TP.CODIGOEMPRESA AND TB.CODIGOTERC = "
      "TP.CODIGOTERC LEFT JOIN ESTAB ES ON ES.CODIGOEMPRESA = TP.CODIGOEMPRESA AND ES.CODIGOESTAB = TP.CODIGOESTAB WHERE "
      "TP.CODIGOEMPRESA = :E AND REPLACE(REPLACE(REPLACE(T.CPFTERC, '.', ''), '-', ''), ' ', '') = :CPF" +
          condicao + " ORDER BY TP.COMPET, TP.CODIGOTERC, TP.SEQ",
      Variant(v));
  std::vector<TPagamentoTerceiro> r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TPagamentoTerceiro p;
    p.Terceiro = ds->Fields(0)->AsInteger();
    p.Seq = ds->Fields(1)->AsInteger();
    p.Categoria = ds->Fields(2)->IsNull() ? 0 : ds->Fields(2)->AsInteger();
    p.Estab = ds->Fields(3)->IsNull() ? 0 : ds->Fields(3)->AsInteger();
    p.Compet = ds->Fields(4)->AsDateTime();
    p.DataPgto = ds->Fields(5)->IsNull() ? 0 : ds->Fields(5)->AsDateTime();
    p.Nome = ds->Fields(6)->IsNull() ? "" : Trim(ds->Fields(6)->AsString());
    p.Nascimento = ds->Fields(7)->IsNull() ? 0 : ds->Fields(7)->AsDateTime();
    p.InscEstab = ds->Fields(8)->IsNull() ? "" : Digitos(ds->Fields(8)->AsString());
    p.Lotacao = ds->Fields(9)->IsNull() ? "" : Trim(ds->Fields(9)->AsString());
    p.Agente = ds->Fields(10)->IsNull() ? "" : Trim(ds->Fields(10)->AsString());
    p.Ide = "TERC-" + std::to_string(p.Terceiro) + "-" + std::to_string(p.Seq);
    auto sv = ExecutarSQL(
        "SELECT S.CODIGOSERVICO, SV.TIPOEVENTO, S.VALOR FROM TERCEIROPGTOSERVICO S JOIN SERVICOTERC SV ON "
        "SV.CODIGOSERVICO = S.CODIGOSERVICO WHERE S.CODIGOEMPRESA = :E AND S.CODIGOTERC = :T AND S.COMPET = :C AND "
        "S.SEQ = :S AND S.VALOR <> 0 ORDER BY S.CODIGOSERVICO",
        VarArrayOf({empresa, p.Terceiro, DataV(p.Compet), p.Seq}));
    for (sv->First(); !sv->Eof(); sv->Next())
      p.Servicos.push_back({sv->Fields(0)->AsInteger(), sv->Fields(1)->IsNull() ? 0 : sv->Fields(1)->AsInteger(),
                            sv->Fields(2)->AsFloat()});
    r.push_back(std::move(p));
  }
  return r;
}

// S-1200 and S-1202: the worker's payslips of the competence. The own
// regime (S-1202) has the establishment without tax allocation.
std::string MontarRemuneracao(const TnContextoXMLeSocial& c, bool rpps) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const std::string cpf = Digitos(CampoTexto(t, "CPFFUNC"));
  if (cpf.size() != 11) FaltaCampo(t, cpf, "cpfTrab");
  const int ind = CampoInt(t, "INDAPURACAO", 1);
  const TDateTime compet = CampoData(t, "COMPET");
  // The contracts of the event's regime: the own regime's (S-1202) or the
  // others (S-1200; a servant without a registered regime goes in both).
  std::vector<TCalculo> calculos;
  for (TCalculo& k : LerCalculos(t.Empresa, cpf, TipoCalcCondicao(ind), ValoresApuracao(compet, ind), false))
    if (rpps ? RegimeProprio(k) : k.RegimePrev != 2) calculos.push_back(std::move(k));
  // the payments to the worker as self-employed (monthly, general regime)
  const auto terceiros = !rpps && ind == 1 ? LerPagamentosTerceiro(t.Empresa, cpf, " AND TP.COMPET = :C",
                                                                    {DataV(compet)})
                                           : std::vector<TPagamentoTerceiro>();
  if (calculos.empty() && terceiros.empty())
    throw EnS1200SemRemuneracao("Evento " + t.Evento + " da empresa " + std::to_string(t.Empresa) +
                                ", trabalhador " + cpf +
                                ": o campo dmDev é obrigatório e a folha não o informa (nenhum cálculo na "
                                "competência " +
                                FormatDateTime("mm/yyyy", compet) + ").");
  std::string x = Abertura(c, versao);
  x += IdeEvento(c, true, true, ind, compet);
  x += IdeEmpregador(c);
  x += "<ideTrabalhador>";
  Tag(x, "cpfTrab", cpf);
  if (!rpps) {
    int indMV = 0;
    for (const TCalculo& k : calculos) indMV = std::max(indMV, k.IndMV);
    x += InfoMV(indMV, cpf, compet, ind, t);
    // A contract of a category with an admission event (S-2200) is known to
    // eSocial only through it: without one that counts its pay is refused
    // (infoComplem is for the categories without admission).
    for (const TCalculo& k : calculos)
      if (!k.TemCadastro && CategoriaComAdmissao(k.Categoria))
        throw Exception("Evento " + t.Evento + " da empresa " + std::to_string(t.Empresa) + ", trabalhador " + cpf +
                        ": o contrato " + std::to_string(k.Contrato) + " (categoria " + std::to_string(k.Categoria) +
                        ") não tem evento de admissão (S-2200). Envie a admissão do contrato antes da "
                        "remuneração.");
    // infoComplem: a worker without an admission (S-2200) or start (S-2300)
    // of his own is named here, when the payroll knows name and birth date.
    bool cadastro = false;
    for (const TCalculo& k : calculos) cadastro = cadastro || k.TemCadastro || CategoriaComAdmissao(k.Categoria);
    std::string nome = calculos.empty() ? terceiros.front().Nome : calculos.front().Nome;
    TDateTime nascimento = calculos.empty() ? terceiros.front().Nascimento : calculos.front().Nascimento;
    if (!cadastro && calculos.empty()) {
      // a self-employed worker has no start event (S-2300) of his own here:
      // eSocial requires his name and birth date
      const TPagamentoTerceiro& p = terceiros.front();
      if (nome.size() < 2 || !DataNascimento(nascimento))
        throw Exception("Evento S-1200 da empresa " + std::to_string(t.Empresa) + ", trabalhador " + cpf +
                        ": o terceiro " + std::to_string(p.Terceiro) +
                        " não tem nome ou data de nascimento no cadastro de terceiros, que o eSocial exige do "
                        "trabalhador sem evento de início (infoComplem). Informe-os no cadastro do terceiro.");
    }
    if (!cadastro && nome.size() >= 2 && DataNascimento(nascimento)) {
      x += "<infoComplem>";
      Tag(x, "nmTrab", Caracteres(nome, 70));
      Tag(x, "dtNascto", FormatDateTime("yyyy-mm-dd", nascimento));
      x += "</infoComplem>";
    }
  }
  x += "</ideTrabalhador>";
  for (const TCalculo& k : calculos) {
    if (k.Categoria == 0) FaltaCampo(t, cpf, "codCateg", "contrato " + std::to_string(k.Contrato));
    x += "<dmDev>";
    Tag(x, "ideDmDev", k.IdeDmDev);
    Tag(x, "codCateg", std::to_string(k.Categoria));
    if (!k.Itens.empty() || !k.Anteriores.empty()) {
      if (k.InscEstab.empty()) FaltaCampo(t, cpf, "nrInsc do estabelecimento", "estabelecimento " + std::to_string(k.Estab));
      if (k.InscEstab.size() != 14)
        FaltaCampo(t, cpf, rpps ? "ideEstab/nrInsc (CNPJ)" : "ideEstabLot/nrInsc (CNPJ)",
                   "estabelecimento " + std::to_string(k.Estab));
      if (!rpps && k.Lotacao.empty()) FaltaCampo(t, cpf, "codLotacao", "estabelecimento " + std::to_string(k.Estab));
    }
    // The establishment (and tax allocation) of the payslip.
    auto estab = [&](std::string& y) {
      y += rpps ? "<ideEstab>" : "<ideEstabLot>";
      Tag(y, "tpInsc", "1");
      Tag(y, "nrInsc", k.InscEstab);
      if (!rpps) Tag(y, "codLotacao", k.Lotacao);
    };
    const char* fimEstab = rpps ? "</ideEstab>" : "</ideEstabLot>";
    // The vacation receipt's net, discounted in the payslip of the
    // vacation's month, is no deduction: the S-1210 of the receipt's month
    // pays that part of this payslip and the payroll's month the rest, the
    // two payments adding up to the payslip's net.
    std::vector<const TCalculo::TItem*> itens;
    for (const auto& i : k.Itens)
      if (!i.LiquidoFerias) itens.push_back(&i);
    if (!itens.empty()) {
      x += "<infoPerApur>";
      estab(x);
      x += "<remunPerApur>";
      if (!k.Matricula.empty()) Tag(x, "matricula", k.Matricula);
      for (const TCalculo::TItem* i : itens)
        ItensRemun(x, i->Rubrica, t.Empresa, i->TipoReferencia, i->Qtd, i->Valor, i->Natureza);
      if (!rpps && ComAgenteNocivo(k.Categoria, true)) x += InfoAgNocivo(t.Empresa, k.Contrato, EndOfTheMonth(compet));
      x += "</remunPerApur>";
      x += fimEstab;
      x += "</infoPerApur>";
    }
    // infoPerAnt (S-1200): the agreement's differences, per agreement and
    // earlier period, in the payslip's establishment.
    if (!rpps && !k.Anteriores.empty()) {
      x += "<infoPerAnt>";
      for (size_t a = 0; a < k.Anteriores.size();) {
        const auto& acordo = k.Anteriores[a];
        x += "<ideADC>";
        if (acordo.Homologacao >= EncodeDate(1890, 1, 1))
          Tag(x, "dtAcConv", FormatDateTime("yyyy-mm-dd", acordo.Homologacao));
        // Substituto: the agreement/convention distinction, not in the agreement register — its adjustments
        // are sent as a collective convention.
        Tag(x, "tpAcConv", "C");
        Tag(x, "dsc", "Diferenças do reajuste coletivo " + std::to_string(acordo.Acordo));
        Tag(x, "remunSuc", "N");
        size_t b = a;
        while (b < k.Anteriores.size() && k.Anteriores[b].Acordo == acordo.Acordo) {
          const TDateTime per = k.Anteriores[b].PerRef;
          x += "<idePeriodo>";
          Tag(x, "perRef", FormatDateTime("yyyy-mm", per));
          estab(x);
          x += "<remunPerAnt>";
          if (!k.Matricula.empty()) Tag(x, "matricula", k.Matricula);
          for (; b < k.Anteriores.size() && k.Anteriores[b].Acordo == acordo.Acordo && k.Anteriores[b].PerRef == per; ++b)
            ItensRemun(x, k.Anteriores[b].Rubrica, t.Empresa, trevValor, 0, k.Anteriores[b].Valor);
          if (ComAgenteNocivo(k.Categoria, false)) x += InfoAgNocivo(t.Empresa, k.Contrato, EndOfTheMonth(per));
          x += "</remunPerAnt>";
          x += fimEstab;
          x += "</idePeriodo>";
        }
        x += "</ideADC>";
        a = b;
      }
      x += "</infoPerAnt>";
    }
    x += "</dmDev>";
  }
  for (const TPagamentoTerceiro& p : terceiros) {
    const std::string quem = "terceiro " + std::to_string(p.Terceiro);
    if (p.Categoria < 100) FaltaCampo(t, cpf, "codCateg", quem);
    if (p.Servicos.empty()) continue;
    if (p.InscEstab.size() != 14)
      FaltaCampo(t, cpf, "ideEstabLot/nrInsc (CNPJ)", quem + ", estabelecimento " + std::to_string(p.Estab));
    if (p.Lotacao.empty()) FaltaCampo(t, cpf, "codLotacao", quem + ", estabelecimento " + std::to_string(p.Estab));
    x += "<dmDev>";
    Tag(x, "ideDmDev", p.Ide);
    Tag(x, "codCateg", std::to_string(p.Categoria));
    x += "<infoPerApur><ideEstabLot>";
    Tag(x, "tpInsc", "1");
    Tag(x, "nrInsc", p.InscEstab);
    Tag(x, "codLotacao", p.Lotacao);
    x += "<remunPerApur>";
    for (const auto& v : p.Servicos) ItensRemun(x, std::to_string(v.Codigo), t.Empresa, trevValor, 0, v.Valor);
    // the exposure of the company's third-party register (TERCEIROBANCO.AGENTENOCIVO)
    if (ComAgenteNocivo(p.Categoria, true)) x += InfoAgNocivoDoAgente(p.Agente);
    x += "</remunPerApur></ideEstabLot></infoPerApur></dmDev>";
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

namespace {

// The worker's remuneration of the competence went to S-1202 (a transaction
// that still counts).
bool TemS1202(int empresa, const std::string& cpf, TDateTime compet, int ind) {
  auto ds = ExecutarSQL(
      "SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1202 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
      "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1202' AND "
      "D.CPFFUNC = :CPF AND D.COMPET = :C AND COALESCE(D.INDAPURACAO, 1) = :I AND T.STATUS NOT IN " +
          TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados()),
      VarArrayOf({empresa, cpf, DataV(StartOfTheMonth(compet)), ind}));
  return ds->Fields(0)->AsInteger() > 0;
}

// The monthly payslip (S-1200 dmDev) of a contract's competence: its monthly
// payroll's (the lowest period of type 1, else of another monthly type);
// "" when the competence has none.
std::string IdeDmDevMensal(int empresa, int contrato, TDateTime compet) {
  auto ds = ExecutarSQL(
      "SELECT FP.CODIGOPERCALCULO, D.IDEDMDEVMENSAL FROM FUNCPERCALCULO FP JOIN PERIODOCALCULO PC ON "
      "PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO LEFT JOIN "
      "ESOCIALIDEDMDEVS1210 D ON D.CODIGOEMPRESA = FP.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND "
      "D.CODIGOPERCALCULO = FP.CODIGOPERCALCULO WHERE FP.CODIGOEMPRESA = :E AND FP.CODIGOFUNCCONTR = :K AND "
      "COALESCE(FP.GERARESOCIAL, 1) NOT IN (0, 2)" +
          TipoCalcCondicao(1) +
          " ORDER BY CASE WHEN PC.CODIGOTIPOCALC = 1 THEN 0 ELSE 1 END, FP.CODIGOPERCALCULO",
      VarArrayOf({empresa, contrato, DataV(compet)}));
  if (ds->IsEmpty()) return {};
  if (!ds->Fields(1)->IsNull() && !Trim(ds->Fields(1)->AsString()).empty()) return Trim(ds->Fields(1)->AsString());
  return IdeDmDevPadrao(ds->Fields(0)->AsInteger(), contrato);
}

// The joins of a worker's calculations paid in a month (FP, PC, F, P).
const char kPagosNoMes[] =
    " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO "
    "JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = FP.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA ";
const char kCondicaoPagosNoMes[] =
    " AND P.CPFFUNC = :CPF AND COALESCE(FP.GERARESOCIAL, 1) <> 0 AND COALESCE(FP.DATAPGTOFOLHA, PC.DATAPGTO) "
    "BETWEEN :DI AND :DF";

// The IRRF complement's deductions the payroll holds, from the calculations
// paid in the month: the alimony of court orders deducted from the IRRF
// base (infoIRCR/penAlim, per beneficiary and kind of income) and the
// worker's share of the company's health plans (planSaude, per operator,
// the holder's and each dependant's).
std::string PensoesEPlanos(const TnTransacaoeSocial& t, const std::string& cpf, TDateTime compet, int categoria) {
  const Variant di = DataV(compet), df = DataV(EndOfTheMonth(compet));
  std::string r;
  auto pa = ExecutarSQL(
      "SELECT X.CPFBENEF, X.NOMEBENEF, X.TPREND, SUM(X.VALORPENSAO) FROM (SELECT PJ.CPFBENEF, PJ.NOMEBENEF, CASE WHEN "
      "PC.CODIGOTIPOCALC IN (11, 20, 21, 23) THEN 12 WHEN PC.CODIGOTIPOCALC IN (50, 52) OR CP.DATAINICIALFERIAS IS NOT NULL "
      "THEN 13 ELSE 11 END AS TPREND, CP.VALORPENSAO FROM CALCULOPENSAO CP JOIN PENSAOJUD PJ ON PJ.CODIGOEMPRESA = "
      "CP.CODIGOEMPRESA AND PJ.CODIGOFUNCCONTR = CP.CODIGOFUNCCONTR AND PJ.CODIGOBENEF = CP.CODIGOBENEF JOIN "
      "FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = CP.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = CP.CODIGOFUNCCONTR AND "
      "FP.CODIGOPERCALCULO = CP.CODIGOPERCALCULO" +
          std::string(kPagosNoMes) + "WHERE CP.CODIGOEMPRESA = :E" + kCondicaoPagosNoMes +
          " AND PJ.DESCONTAIRRF IN ('S', '1')) X GROUP BY X.CPFBENEF, X.NOMEBENEF, X.TPREND ORDER BY 1, 3",
      VarArrayOf({t.Empresa, cpf, di, df}));
  std::string pensoes;
  for (pa->First(); !pa->Eof(); pa->Next()) {
    if (pa->Fields(3)->IsNull() || pa->Fields(3)->AsFloat() < 0.005) continue;
    const std::string benef = pa->Fields(0)->IsNull() ? "" : Digitos(pa->Fields(0)->AsString());
    if (benef.size() != 11)
      FaltaCampo(t, cpf, "penAlim/cpfDep", pa->Fields(1)->IsNull() ? "" : Trim(pa->Fields(1)->AsString()));
    pensoes += "<penAlim>";
    Tag(pensoes, "tpRend", std::to_string(pa->Fields(2)->AsInteger()));
    Tag(pensoes, "cpfDep", benef);
    Tag(pensoes, "vlrDedPenAlim", Valor2(pa->Fields(3)->AsFloat()));
    pensoes += "</penAlim>";
  }
  if (!pensoes.empty()) {
    // The revenue code of the IRRF: domestic employee, other employees, workers without bond.
    const bool empregado = categoria < 200 || (categoria >= 301 && categoria <= 309 && categoria != 305 && categoria != 308);
    r += "<infoIRCR>";
    Tag(r, "tpCR", categoria == 104 ? "056108" : empregado ? "056107" : "058806");
    r += pensoes + "</infoIRCR>";
  }
  auto ps = ExecutarSQL(
      "SELECT CPS.CODIGOOUTEMP, O.INSCRFEDERAL, CPS.CODIGODEPEND, D.CPFDEPEND, D.NOMEDEPEND, SUM(CPS.VALOR) FROM "
      "CALCULOFUNCPLANOSAUDE CPS JOIN FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = CPS.CODIGOEMPRESA AND "
      "FP.CODIGOFUNCCONTR = CPS.CODIGOFUNCCONTR AND FP.CODIGOPERCALCULO = CPS.CODIGOPERCALCULO" +
          std::string(kPagosNoMes) +
          "LEFT JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = CPS.CODIGOOUTEMP LEFT JOIN DEPENDENTE D ON D.CODIGOEMPRESA = "
          "CPS.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = CPS.CODIGOFUNCCONTR AND D.CODIGODEPEND = CPS.CODIGODEPEND WHERE "
          "CPS.CODIGOEMPRESA = :E" + kCondicaoPagosNoMes +
          " GROUP BY CPS.CODIGOOUTEMP, O.INSCRFEDERAL, CPS.CODIGODEPEND, D.CPFDEPEND, D.NOMEDEPEND ORDER BY 1, 3",
      VarArrayOf({t.Empresa, cpf, di, df}));
  struct TPlano {
    std::string Cnpj;
    double Titular = 0;
    std::vector<std::pair<std::string, double>> Dependentes;
  };
  std::vector<std::pair<int, TPlano>> planos;
  for (ps->First(); !ps->Eof(); ps->Next()) {
    const double v = ps->Fields(5)->IsNull() ? 0 : ps->Fields(5)->AsFloat();
    if (v < 0.005) continue;
    const int oper = ps->Fields(0)->IsNull() ? 0 : ps->Fields(0)->AsInteger();
    if (planos.empty() || planos.back().first != oper) {
      TPlano p;
      p.Cnpj = ps->Fields(1)->IsNull() ? "" : Digitos(ps->Fields(1)->AsString());
      if (p.Cnpj.size() != 14) FaltaCampo(t, cpf, "planSaude/cnpjOper", "operadora " + std::to_string(oper));
      planos.emplace_back(oper, p);
    }
    TPlano& p = planos.back().second;
    if (ps->Fields(2)->IsNull()) {
      p.Titular += v;
      continue;
    }
    const std::string dep = ps->Fields(3)->IsNull() ? "" : Digitos(ps->Fields(3)->AsString());
    if (dep.size() != 11)
      FaltaCampo(t, cpf, "infoDepSau/cpfDep", ps->Fields(4)->IsNull() ? "" : Trim(ps->Fields(4)->AsString()));
    bool junto = false;
    for (auto& [c, total] : p.Dependentes)
      if (c == dep) {
        total += v;
        junto = true;
      }
    if (!junto) p.Dependentes.emplace_back(dep, v);
  }
  for (const auto& [oper, p] : planos) {
    r += "<planSaude>";
    Tag(r, "cnpjOper", p.Cnpj);
    Tag(r, "vlrSaudeTit", Valor2(p.Titular));
    for (const auto& [dep, v] : p.Dependentes) {
      r += "<infoDepSau>";
      Tag(r, "cpfDep", dep);
      Tag(r, "vlrSaudeDep", Valor2(v));
      r += "</infoDepSau>";
    }
    r += "</planSaude>";
  }
  return r;
}

}  // namespace

std::string MontarXMLS1210(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const std::string cpf = Digitos(CampoTexto(t, "CPFFUNC"));
  if (cpf.size() != 11) FaltaCampo(t, cpf, "cpfBenef");
  const TDateTime compet = CampoData(t, "COMPET");
  // The calculations paid in the month: by their payment date, or by an
  // instalment of their net paid in it.
  const TDateTime fimMes = DateOf(EndOfTheMonth(compet));
  const auto calculos = LerCalculos(
      t.Empresa, cpf,
      " AND (COALESCE(FP.DATAPGTOFOLHA, PC.DATAPGTO) BETWEEN :DI AND :DF OR EXISTS (SELECT 1 FROM FUNCPERCALCULOPGTO "
      "G WHERE G.CODIGOEMPRESA = FP.CODIGOEMPRESA AND G.CODIGOFUNCCONTR = FP.CODIGOFUNCCONTR AND G.CODIGOPERCALCULO = "
      "FP.CODIGOPERCALCULO AND G.DATAPGTO BETWEEN :DI2 AND :DF2))",
      {DataV(compet), DataV(fimMes), DataV(compet), DataV(fimMes)}, true);
  // One infoPgto per payment date, payment kind, reference and payslip: the
  // termination's pay (the termination calculations and the pay the
  // calculation marked as the termination's) under the termination event's
  // payslip (tpPgto 2, or 3 for a worker without bond) and the month of the
  // dismissal.
  struct TPgto {
    std::string Data, PerRef, Ide;
    int Tipo = 1;
    double Liquido = 0;
  };
  std::vector<TPgto> pgtos;
  auto juntar = [&pgtos](const TPgto& g) {
    for (TPgto& o : pgtos)
      if (o.Data == g.Data && o.Tipo == g.Tipo && o.PerRef == g.PerRef && o.Ide == g.Ide) {
        o.Liquido += g.Liquido;
        return;
      }
    pgtos.push_back(g);
  };
  auto semVinculo = [](int categoria) { return categoria == 305 || categoria == 308 || categoria >= 400; };
  int categoria = calculos.empty() ? 0 : calculos.front().Categoria;
  for (const TCalculo& k : calculos) {
    double liquido = k.Liquido;
    if (!k.TemLiquido) {
      liquido = 0;
      for (const auto& i : k.Itens) {
        if (EhProvento(i.Tipo)) liquido += i.Valor;
        if (EhDesconto(i.Tipo)) liquido -= i.Valor;
      }
    }
    TPgto g;
    g.Data = FormatDateTime("yyyy-mm-dd", k.DataPgto);
    g.PerRef = PerApur(k.Compet, EhDecimoTerceiro(k.TipoCalc) ? 2 : 1);
    g.Ide = k.IdeDmDev;
    if (k.TipoCalc == 60 || k.TipoCalc == 61 || k.GerarESocial == 2) {
      // a monthly row the termination paid (its net 0.00) pays nothing again
      if (k.TipoCalc != 60 && k.TipoCalc != 61 && k.LiquidoRescisao >= 0 && !k.TemLiquido)
        liquido = k.LiquidoRescisao;
      g.Tipo = semVinculo(k.Categoria) ? 3 : 2;
      g.PerRef = FormatDateTime("yyyy-mm", k.Demissao > 0 ? k.Demissao : k.Compet);
      g.Ide = k.IdeDmDevRescisao.empty() ? IdeDmDevPadrao(k.Periodo, k.Contrato) : k.IdeDmDevRescisao;
    } else if (RegimeProprio(k) &&
               TemS1202(t.Empresa, cpf, k.Compet, EhDecimoTerceiro(k.TipoCalc) ? 2 : 1)) {
      g.Tipo = 4;  // a servant's payslip sent in the own regime's remuneration
    }
    // A net paid in instalments: each instalment of the month on its own
    // date; otherwise the whole net on the calculation's payment date.
    if (!k.Parcelas.empty()) {
      for (const auto& [data, valor] : k.Parcelas) {
        if (data < DateOf(compet) || data > fimMes) continue;
        g.Data = FormatDateTime("yyyy-mm-dd", data);
        g.Liquido = valor;
        juntar(g);
      }
      continue;
    }
    if (DateOf(k.DataPgto) < DateOf(compet) || DateOf(k.DataPgto) > fimMes) continue;
    g.Liquido = liquido;
    juntar(g);
  }
  const Variant di = DataV(compet), df = DataV(EndOfTheMonth(compet));
  // Vacation receipts paid in the month: the receipt's net under the monthly
  // payslip of the vacation's month, which shows the receipt's events and
  // discounts what it paid. A receipt calculated in a vacation period of
  // the payroll is already among the calculations; a termination's receipt
  // (type 3) is paid by the termination, whose events hold its vacation.
  auto fe = ExecutarSQL(
      "SELECT R.CODIGOFUNCCONTR, R.DATAINICIALFERIAS, R.DATAPGTO, F.CATEGESOCIAL, (SELECT SUM(V.VALOREVENTO) FROM "
      "FERIASEVENTO V WHERE V.CODIGOEMPRESA = R.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND "
      "V.DATAINICIAL = R.DATAINICIAL AND V.DATAINICIALFERIAS = R.DATAINICIALFERIAS AND V.SEQRECIBOFERIAS = "
      "R.SEQRECIBOFERIAS AND V.CODIGOEVENTO = 5020), (SELECT SUM(CASE WHEN EV.TIPOEVENTO IN (1, 2) THEN "
      "V.VALOREVENTO WHEN EV.TIPOEVENTO = 3 THEN -V.VALOREVENTO ELSE 0 END) FROM FERIASEVENTO V JOIN EVENTO EV ON "
      "EV.CODIGOEVENTO = V.CODIGOEVENTO WHERE V.CODIGOEMPRESA = R.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = "
      "R.CODIGOFUNCCONTR AND V.DATAINICIAL = R.DATAINICIAL AND V.DATAINICIALFERIAS = R.DATAINICIALFERIAS AND "
      "V.SEQRECIBOFERIAS = R.SEQRECIBOFERIAS AND V.CODIGOEVENTO < 5000), R.SEQRECIBOFERIAS FROM RECIBOFERIAS R JOIN "
      "FUNCCONTRATO F ON F.CODIGOEMPRESA = R.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR JOIN FUNCPESSOA "
      "P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE R.CODIGOEMPRESA = :E AND P.CPFFUNC = :CPF AND R.DATAPGTO "
      "BETWEEN :DI AND :DF AND COALESCE(R.TIPORECIBO, 1) <> 3 AND NOT EXISTS (SELECT 1 FROM FUNCPERCALCULO FP "
      "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO "
      "WHERE FP.CODIGOEMPRESA = R.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND PC.CODIGOTIPOCALC "
      "IN (50, 52) AND R.DATAINICIALFERIAS BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA) ORDER BY "
      "R.CODIGOFUNCCONTR, R.DATAINICIALFERIAS, R.SEQRECIBOFERIAS",
      VarArrayOf({t.Empresa, cpf, di, df}));
  for (fe->First(); !fe->Eof(); fe->Next()) {
    const int contrato = fe->Fields(0)->AsInteger();
    const TDateTime inicio = fe->Fields(1)->AsDateTime();
    const double liquido = !fe->Fields(4)->IsNull() ? fe->Fields(4)->AsFloat()
                           : fe->Fields(5)->IsNull() ? 0
                                                     : fe->Fields(5)->AsFloat();
    if (liquido < 0.005) continue;
    if (categoria == 0 && !fe->Fields(3)->IsNull()) categoria = fe->Fields(3)->AsInteger();
    const std::string ide = IdeDmDevMensal(t.Empresa, contrato, StartOfTheMonth(inicio));
    if (ide.empty())
      throw Exception("Evento S-1210 da empresa " + std::to_string(t.Empresa) + ", trabalhador " + cpf +
                      ": o recibo de férias de " + FormatDateTime("dd/mm/yyyy", inicio) + " do contrato " +
                      std::to_string(contrato) + ", pago em " + FormatDateTime("dd/mm/yyyy", fe->Fields(2)->AsDateTime()) +
                      ", pertence à folha mensal de " + FormatDateTime("mm/yyyy", inicio) +
                      ", que não foi calculada. Calcule a folha mensal de " + FormatDateTime("mm/yyyy", inicio) +
                      " e gere o S-1200 dela antes do S-1210.");
    TPgto g;
    g.Data = FormatDateTime("yyyy-mm-dd", fe->Fields(2)->AsDateTime());
    g.PerRef = FormatDateTime("yyyy-mm", inicio);
    g.Ide = ide;
    g.Liquido = liquido;
    juntar(g);
  }
  // Terminations paid in the month, calculated under their own row (their
  // events in RESCISAOEVENTO): the net under the S-2299 payslip. One
  // calculated in a period of the payroll is already among the calculations.
  auto rs = ExecutarSQL(
      "SELECT R.CODIGOFUNCCONTR, R.COMPLEMENTAR, R.DATARESC, R.DATAPGTORESC, R.CODIGOPERCALCULO, F.CATEGESOCIAL, "
      "(SELECT SUM(V.VALOREVENTO) FROM RESCISAOEVENTO V WHERE V.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
      "V.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND V.COMPLEMENTAR = R.COMPLEMENTAR AND V.CODIGOEVENTO = 5020), (SELECT "
      "SUM(CASE WHEN EV.TIPOEVENTO IN (1, 2) THEN V.VALOREVENTO WHEN EV.TIPOEVENTO = 3 THEN -V.VALOREVENTO ELSE 0 "
      "END) FROM RESCISAOEVENTO V JOIN EVENTO EV ON EV.CODIGOEVENTO = V.CODIGOEVENTO WHERE V.CODIGOEMPRESA = "
      "R.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND V.COMPLEMENTAR = R.COMPLEMENTAR AND "
      "V.CODIGOEVENTO < 5000) FROM RESCISAO R JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
      "F.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE "
      "R.CODIGOEMPRESA = :E AND P.CPFFUNC = :CPF AND R.DATAPGTORESC BETWEEN :DI AND :DF AND EXISTS (SELECT 1 FROM "
      "RESCISAOEVENTO V WHERE V.CODIGOEMPRESA = R.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND "
      "V.COMPLEMENTAR = R.COMPLEMENTAR) AND NOT EXISTS (SELECT 1 FROM FUNCPERCALCULO FP WHERE FP.CODIGOEMPRESA = "
      "R.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND FP.CODIGOPERCALCULO = R.CODIGOPERCALCULO) "
      "ORDER BY R.CODIGOFUNCCONTR, R.COMPLEMENTAR",
      VarArrayOf({t.Empresa, cpf, di, df}));
  for (rs->First(); !rs->Eof(); rs->Next()) {
    const double liquido = !rs->Fields(6)->IsNull() ? rs->Fields(6)->AsFloat()
                           : rs->Fields(7)->IsNull() ? 0
                                                     : rs->Fields(7)->AsFloat();
    const int cat = rs->Fields(5)->IsNull() ? 0 : rs->Fields(5)->AsInteger();
    if (categoria == 0) categoria = cat;
    TPgto g;
    g.Data = FormatDateTime("yyyy-mm-dd", rs->Fields(3)->AsDateTime());
    g.Tipo = semVinculo(cat) ? 3 : 2;
    g.PerRef = FormatDateTime("yyyy-mm", rs->Fields(2)->IsNull() ? compet : rs->Fields(2)->AsDateTime());
    g.Ide = IdeDmDevRescisao(t.Empresa, rs->Fields(0)->AsInteger(), rs->Fields(1)->AsInteger(),
                             rs->Fields(4)->IsNull() ? 0 : rs->Fields(4)->AsInteger());
    g.Liquido = liquido;
    juntar(g);
  }
  // Payments to the worker as self-employed made in the month: each under its
  // S-1200 payslip of the payment's competence.
  for (const TPagamentoTerceiro& p :
       LerPagamentosTerceiro(t.Empresa, cpf, " AND TP.DATAPGTO BETWEEN :DI AND :DF", {di, df})) {
    if (p.Servicos.empty()) continue;
    if (categoria == 0) categoria = p.Categoria;
    TPgto g;
    g.Data = FormatDateTime("yyyy-mm-dd", p.DataPgto);
    g.PerRef = PerApur(p.Compet, 1);
    g.Ide = p.Ide;
    g.Liquido = p.Liquido();
    juntar(g);
  }
  // A payment of nothing is no payment (a net of 0.00: the month's pay
  // went with a vacation receipt). Without any payment there is no S-1210:
  // infoPgto is required (CONDICAO_GRUPO) but in January with an
  // infoIRComplem/perAnt, which is never written here.
  {
    std::vector<TPgto> pagos;
    for (const TPgto& g : pgtos)
      if (g.Liquido >= 0.005) pagos.push_back(g);
    pgtos = std::move(pagos);
  }
  if (pgtos.empty())
    throw EnS1210SemPagamento("Evento S-1210 da empresa " + std::to_string(t.Empresa) + ", trabalhador " +
                              cpf + ": não há pagamento de valor no mês " +
                              FormatDateTime("mm/yyyy", compet) +
                              " (o eSocial exige um pagamento, infoPgto).");
  std::string x = Abertura(c, versao);
  x += IdeEvento(c, true, false, 1, compet);
  x += IdeEmpregador(c);
  x += "<ideBenef>";
  Tag(x, "cpfBenef", cpf);
  for (const TPgto& g : pgtos) {
    x += "<infoPgto>";
    Tag(x, "dtPgto", g.Data);
    Tag(x, "tpPgto", std::to_string(g.Tipo));
    Tag(x, "perRef", g.PerRef);
    Tag(x, "ideDmDev", g.Ide);
    Tag(x, "vrLiq", Valor2(g.Liquido < 0 ? 0 : g.Liquido));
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
    const std::string ir = deps + PensoesEPlanos(t, cpf, compet, categoria);
    if (!ir.empty()) x += "<infoIRComplem>" + ir + "</infoIRComplem>";
  }
  x += "</ideBenef>";
  return x + Fechamento(c);
}

// --- S-1298 / S-1299 ------------------------------------------------------------

namespace {
// Not taken out of the period by an exclusion (S-3000) that counts: once
// eSocial processes it the excluded event is gone, and a closing recorded
// after it declares what is left.
std::string NaoExcluido(const char* alias) { return CondicaoNaoExcluidaeSocial(alias); }

bool TemEventoNaCompetencia(int empresa, const char* evento, TDateTime compet, std::int64_t alem) {
  auto ds = ExecutarSQL(
      "SELECT COUNT(*) FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND T.DATA "
      "BETWEEN :DI "
      "AND :DF AND T.CODIGOESOCIALTRANSACAO <> :C AND T.STATUS NOT IN " +
          TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados()) + NaoExcluido("T"),
      VarArrayOf(
          {empresa, evento, DataV(compet), DataV(EndOfTheMonth(compet)), static_cast<long long>(alem)}));
  return ds->Fields(0)->AsInteger() > 0;
}

// A remuneration event of the closing's period: an S-1200 or S-1202 of its
// apuração (the annual one is recorded in December, beside December's
// monthly events) or, in a monthly period, an S-2299 or S-2399 of a
// termination of the month that has calculated pay (its verbasResc).
bool TemRemuneracaoNoPeriodo(int empresa, TDateTime compet, int ind, std::int64_t alem) {
  const std::string descartados =
      TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados()) + NaoExcluido("T");
  const Variant di = DataV(compet), df = DataV(EndOfTheMonth(compet));
  for (const char* ev : {"S-1200", "S-1202"}) {
    auto ds = ExecutarSQL(
        "SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN " + PegarTabelaeSocialDados(ev) +
            " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
            "T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND T.DATA BETWEEN :DI AND :DF AND T.CODIGOESOCIALTRANSACAO <> "
            ":C AND COALESCE(D.INDAPURACAO, 1) = :IND AND T.STATUS NOT IN " + descartados,
        VarArrayOf({empresa, ev, di, df, static_cast<long long>(alem), ind}));
    if (ds->Fields(0)->AsInteger() > 0) return true;
  }
  if (ind != 1) return false;
  for (const char* ev : {"S-2299", "S-2399"}) {
    auto ds = ExecutarSQL(
        "SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN " + PegarTabelaeSocialDados(ev) +
            " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO JOIN "
            "RESCISAO R ON R.CODIGOEMPRESA = D.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR AND "
            "R.COMPLEMENTAR = D.COMPLEMENTAR WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND T.DATA BETWEEN :DI "
            "AND :DF AND T.CODIGOESOCIALTRANSACAO <> :C AND T.STATUS NOT IN " + descartados +
            " AND (EXISTS (SELECT 1 FROM RESCISAOEVENTO V WHERE V.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
            "V.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND V.COMPLEMENTAR = R.COMPLEMENTAR AND V.CODIGOEVENTO < 5000 AND "
            "V.VALOREVENTO <> 0) OR EXISTS (SELECT 1 FROM CALCULOEVENTO V WHERE V.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
            "V.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND V.CODIGOPERCALCULO = R.CODIGOPERCALCULO AND V.CODIGOEVENTO < "
            "5000 AND V.VALOREVENTO <> 0))",
        VarArrayOf({empresa, ev, di, df, static_cast<long long>(alem)}));
    if (ds->Fields(0)->AsInteger() > 0) return true;
  }
  return false;
}
}  // namespace

std::string MontarXMLS1299(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const int ind = CampoInt(t, "INDAPURACAO", 1);
  const TDateTime compet = CampoData(t, "COMPET");
  // Payments, production sales, non-profit contracts and the complementary
  // information are monthly only: an annual closing declares none of them.
  auto sn = [&](const char* ev) {
    return ind == 1 && TemEventoNaCompetencia(t.Empresa, ev, compet, c.Codigo) ? "S" : "N";
  };
  std::string x = Abertura(c, versao);
  x += IdeEvento(c, false, true, ind, compet);
  x += IdeEmpregador(c);
  x += "<infoFech>";
  Tag(x, "evtRemun", TemRemuneracaoNoPeriodo(t.Empresa, compet, ind, c.Codigo) ? "S" : "N");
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
