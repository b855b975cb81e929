// Company GPS run: the open INSS compensations applied to the totals of a
// GPS type (within their percentage and corrected balance), and the
// compensations the run itself creates (surplus retention, automatic
// credits).
#include <algorithm>
#include <cstdint>

#include "platform/brand/ControleEstab.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "recordsdesk/taxdebits/gps/nMoxOGPSConsolidada.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"

using namespace pl;

namespace {

double Val(const TnClientDataSet& d, const char* c) { return d.FieldByName(c)->AsFloat(); }
int Int(const TnClientDataSet& d, const char* c) { return d.FieldByName(c)->AsInteger(); }
std::int64_t Big(const TnClientDataSet& d, const char* c) { return d.FieldByName(c)->AsLargeInt(); }
std::string Texto(const TnClientDataSet& d, const char* c) {
  const TField* f = d.FieldByName(c);
  return f->IsNull() ? std::string() : Trim(f->AsString());
}
TDateTime Data(const TnClientDataSet& d, const char* c) {
  const TField* f = d.FieldByName(c);
  return f->IsNull() ? TDateTime(0) : f->AsDateTime();
}
void Indice(TnClientDataSet& d, const char* i) {
  if (d.GetIndexFieldNames() != i) d.SetIndexFieldNames(i);
}
bool TipoAntecipado(int t) { return t == 1 || t == 3 || t == 9 || t == 10 || t == 11; }

std::string ChaveOrigem(int empresa, int estab, TDateTime data, int tipoGPS, int imposto, int variacao) {
  return IntToStr(empresa) + "|" + IntToStr(estab) + "|" + FormatDateTime("dd/mm/yyyy", data) + "|" +
         IntToStr(tipoGPS) + "|" + IntToStr(imposto) + "|" + IntToStr(variacao);
}

}  // namespace

// --- open compensations ------------------------------------------------------

void TnMoxDPGerarDebitoGPSEmpresa::CarregarCompINSS() {
  auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
  cfg->QuebraGPS();  // loads the configuration of the run's date
  const TDateTime ref =
      cfg->CompetPerAgrupador != 0 ? FDataIni : CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo);
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoEstab, Variant::FromDate(DateOf(ref))});
  if (curCompINSS)
    RefreshSQL(*curCompINSS, valores);
  else
    curCompINSS = ExecutarSQL("INSSComp02", valores);
}

bool TnMoxDPGerarDebitoGPSEmpresa::CompINSSJaDetalhadaNoPeriodo(int ACodigoEmpresa, int ACodigoEstab,
                                                               std::int64_t ACodigoINSSComp, TDateTime ADataInicial) {
  auto c = ExecutarSQL(
      "Select 1 from INSSCompDet where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and "
      "CodigoINSSCOMP = :pCodigoINSSCOMP and CompetComp >= :pDataInicial",
      VarArrayOf({ACodigoEmpresa, ACodigoEstab, Variant(ACodigoINSSComp), Variant::FromDate(DateOf(ADataInicial))}));
  return !c->IsEmpty();
}

void TnMoxDPGerarDebitoGPSEmpresa::InserirCompINSS(int ATipoGPS) {
  if (!curCompINSS) CarregarCompINSS();
  CarregarCompCruzada();
  auto* outEmp = TnDadosOutraEmpresaSingleton::GetInstance();
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  const int quebra = TnDadosCfgEmpresaMoxSingleton::GetInstance()->QuebraGPS();
  TnClientDataSet& c = *curCompINSS;
  TnClientDataSet& t = *cdsTotal;
  for (; !c.Eof(); c.Next()) {
    const std::int64_t codigo = Big(c, "icCodigoINSSComp");
    const int estab = Int(c, "icCodigoEstab");
    const int outEmpComp = Int(c, "icCodigoOutEmp");
    if (outEmp->CodigoEmpresa() != FCodigoEmpresa) outEmp->SetCodigoEmpresa(FCodigoEmpresa);
    if (outEmp->CodigoOutEmp() != outEmpComp) outEmp->SetCodigoOutEmp(outEmpComp);
    std::string classif = Texto(c, "icClassifOrgan");
    org->SetClassifOrgan(classif);
    org->AtividadeSimples = Texto(c, "icAtividadeSimples");
    if (org->Central() == 2) {
      classif = org->ClassifOrganCentr();
      const std::string atividade = org->AtividadeSimplesCentr();
      org->SetClassifOrgan(classif);
      org->AtividadeSimples = atividade;
    }
    const int outEmpTotal = outEmp->PossuiGPS ? outEmpComp : 0;
    bool achou;
    if (quebra == 1) {
      Indice(t, "CodigoEmpresa;CodigoEstab;TipoGPS;CodigoOutEmp");
      achou = t.FindKey({FCodigoEmpresa, estab, ATipoGPS, outEmpTotal});
    } else {
      Indice(t, "CodigoEmpresa;CodigoEstab;ClassifOrgan;TipoGPS;CodigoOutEmp");
      achou = t.FindKey({FCodigoEmpresa, estab, classif, ATipoGPS, outEmpTotal});
    }
    if (!achou) continue;
    if (ATipoGPS == 10 && CompINSSJaDetalhadaNoPeriodo(FCodigoEmpresa, FCodigoEstab, codigo, FDataIni)) continue;
    if (GetValorPagoDebito() != 0) continue;
    t.Edit();
    const double v = GetValorCompensacaoINSS(ATipoGPS, FCodigoEmpresa, codigo, FCodigoEstab, outEmpComp, classif,
                                             FDataIni, c, Int(t, "CodigoImposto"), Int(t, "VariacaoImposto"), 0);
    if (v > 0) t.FieldByName("ValorCompensacao")->SetAsFloat(Val(t, "ValorCompensacao") + v);
    t.Post();
  }
}

void TnMoxDPGerarDebitoGPSEmpresa::CarregarCompINSSDet(int ACodigoEmpresa, std::int64_t ACodigoINSSComp,
                                                       int ACodigoEstab, TDateTime ADataInicial) {
  curCompINSSDet.reset();
  const TDateTime h = DateOf(CarregarDataInicialOuHomologacao(ADataInicial, FCodigoPerCalculo));
  const bool cruzada = EmpresaConfigParaCompCruzada(ACodigoEmpresa, h);
  if (cruzada)
    curCompINSSDet = ExecutarSQL("INSSCompDet03", VarArrayOf({FCodigoEmpresa, Variant(ACodigoINSSComp),
                                                              Variant::FromDate(h)}));
  else
    curCompINSSDet = ExecutarSQL("INSSCompDet01", VarArrayOf({ACodigoEmpresa, Variant(ACodigoINSSComp),
                                                              ACodigoEstab, Variant::FromDate(h)}));
  // The uses this run staged count beside the recorded ones: a second use
  // of a compensation in the run sees the first.
  TnClientDataSet& d = *curCompINSSDet;
  TnClientDataSet& s = *cdsCompDet;
  for (s.First(); !s.Eof(); s.Next()) {
    if (Int(s, "CodigoEmpresa") != ACodigoEmpresa || Big(s, "CodigoINSSComp") != ACodigoINSSComp) continue;
    if (!cruzada && Int(s, "CodigoEstab") != ACodigoEstab) continue;
    d.Append();
    d.FieldByName("CodigoEmpresa")->SetAsInteger(ACodigoEmpresa);
    d.FieldByName("CodigoINSSComp")->SetAsLargeInt(ACodigoINSSComp);
    d.FieldByName("CodigoEstab")->SetAsInteger(Int(s, "CodigoEstab"));
    d.FieldByName("CompetComp")->SetAsDateTime(Data(s, "CompetComp"));
    d.FieldByName("TipoGPS")->SetAsInteger(Int(s, "TipoGPS"));
    for (const char* f : {"ValorComp", "SaldoCorrig", "SaldoCompCorrig", "ValorTotal"})
      d.FieldByName(f)->SetAsFloat(Val(s, f));
    d.Post();
  }
  Indice(d, "CodigoEmpresa;CodigoINSSComp;CodigoEstab");
}

double TnMoxDPGerarDebitoGPSEmpresa::GetValueCotacao(TDateTime ADate, int AFormaCorrecao) {
  const TDateTime dia = DateOf(ADate);
  if (!FTemCotacao03 || FDataCotacao03 != dia) {
    auto c = ExecutarSQL(
        "select c.ValorCotacao , c.DataCotacao from Moeda m, Cotacao c where m.TipoMoeda = 2 and m.CodigoMoeda "
        "= c.CodigoMoeda and c.DataCotacao = :pData order by 2",
        Variant::FromDate(dia));
    FTemCotacao03 = true;
    FDataCotacao03 = dia;
    FAchouCotacao03 = !c->IsEmpty();
    FValorCotacao03 = FAchouCotacao03 ? c->Fields(0)->AsFloat() : 0;
  }
  if (!FAchouCotacao03) return 0;
  if (AFormaCorrecao != 4 && dia < EncodeDate(2007, 10, 1)) return std::max(FValorCotacao03, 1.0);
  return FValorCotacao03;
}

void TnMoxDPGerarDebitoGPSEmpresa::MarcarCompINSSRealizada(int ACodigoEmpresa, std::int64_t ACodigoINSSComp,
                                                           int ACodigoEstab, int ACodigoOutEmp,
                                                           const std::string& AClassifOrgan) {
  TnClientDataSet& r = *cdsCompRealizada;
  for (r.First(); !r.Eof(); r.Next())
    if (Int(r, "CodigoEmpresa") == FCodigoEmpresa && Big(r, "CodigoINSSComp") == ACodigoINSSComp) return;
  r.Append();
  r.FieldByName("CodigoEmpresa")->SetAsInteger(ACodigoEmpresa);
  r.FieldByName("CodigoEstab")->SetAsInteger(ACodigoEstab);
  r.FieldByName("CodigoINSSComp")->SetAsLargeInt(ACodigoINSSComp);
  if (ACodigoOutEmp > 0) r.FieldByName("CodigoOutEmp")->SetAsInteger(ACodigoOutEmp);
  if (!Trim(AClassifOrgan).empty()) r.FieldByName("ClassifOrgan")->SetAsString(Trim(AClassifOrgan));
  r.FieldByName("CompRealizada")->SetAsString("1");
  r.Post();
}

bool TnMoxDPGerarDebitoGPSEmpresa::CompINSSRealizada(std::int64_t ACodigoINSSComp) {
  TnClientDataSet& r = *cdsCompRealizada;
  for (r.First(); !r.Eof(); r.Next())
    if (Int(r, "CodigoEmpresa") == FCodigoEmpresa && Big(r, "CodigoINSSComp") == ACodigoINSSComp &&
        Texto(r, "CompRealizada") == "1")
      return true;
  return false;
}

TValorCompensacao TnMoxDPGerarDebitoGPSEmpresa::CalcularValorCompensacao(double ALimite, int ATipoGPS,
                                                                        int ACodigoEmpresa,
                                                                        std::int64_t ACodigoINSSComp,
                                                                        int ACodigoEstab, TnClientDataSet& curINSSComp) {
  TValorCompensacao r;
  if (CompINSSRealizada(ACodigoINSSComp)) return r;
  const TDateTime competCorrecao = Data(curINSSComp, "icCompetCorrecao");
  const int forma = Int(curINSSComp, "icFormaCorrecao");
  const double valorOrig = Val(curINSSComp, "icValorOrig");
  const TDateTime compet = Data(curINSSComp, "icCompet");
  const bool antecipado = TipoAntecipado(ATipoGPS);
  const std::int64_t m = TimeStampDiff(tsiMonth, competCorrecao, antecipado ? IncMonth(FDataIni, 1) : FDataIni);
  double taxa = 0;
  if (m > 1) taxa = forma == 1 ? 1 : forma == 2 ? 2 : 0;
  if (m == 1) taxa = 1;

  TnClientDataSet& det = *curCompINSSDet;
  if (forma == 3) {
    r.SaldoCorrig = valorOrig;
  } else if (forma == 4) {
    const bool semDet = det.IsEmpty();
    double p = valorOrig, ultSaldo = 0, ultComp = 0;
    if (!semDet) {
      det.Last();
      ultSaldo = Val(det, "SaldoCorrig");
      ultComp = Val(det, "SaldoCompCorrig");
      p = ultSaldo - ultComp;
    }
    if (antecipado) {
      for (std::int64_t i = 1; i <= m - 1; ++i)
        taxa = GetValueCotacao(TimeStampAdd(tsiMonth, i - 1, competCorrecao), 4);
      r.SaldoCorrig = semDet ? valorOrig * (taxa / 100 + 1) : RoundValor(p * taxa / 100 + ultSaldo, 2);
    } else {
      r.SaldoCorrig = semDet ? valorOrig : RoundValor(p + ultComp, 2);
    }
  } else {
    for (std::int64_t i = 1; i <= m - 1; ++i) taxa += GetValueCotacao(TimeStampAdd(tsiMonth, i, competCorrecao), forma);
    r.SaldoCorrig = valorOrig * (taxa / 100 + 1);
  }

  double usado = 0;
  std::int64_t n = m;
  if (det.FindKey({ACodigoEmpresa, Variant(ACodigoINSSComp), ACodigoEstab})) {
    for (; !det.Eof(); det.Next()) {
      if (Int(det, "CodigoEmpresa") != ACodigoEmpresa || Big(det, "CodigoINSSComp") != ACodigoINSSComp ||
          Int(det, "CodigoEstab") != ACodigoEstab)
        break;
      const TDateTime competDet = Data(det, "CompetComp");
      if (compet > competDet)
        throw Exception("Compensação (Codigo " + IntToStr(ACodigoINSSComp) +
                        ") possuí detalhamento com período inferior a competência para correção.");
      const double valorComp = Val(det, "ValorComp");
      if (forma == 3 || forma == 4) {
        usado += valorComp;
        continue;
      }
      const int tipoDet = Int(det, "TipoGPS");
      const bool normal = tipoDet == 1 || tipoDet == 3 || tipoDet == 10;
      // Other kinds of detail keep the month count of the one before.
      if (normal) {
        if (ATipoGPS == 1 || ATipoGPS == 3 || ATipoGPS == 9 || ATipoGPS == 10 || ATipoGPS == 11)
          n = TimeStampDiff(tsiMonth, IncMonth(competDet, 2), FDataIni);
        else if (ATipoGPS == 2)
          n = TimeStampDiff(tsiMonth, IncMonth(competDet, 2), IncMonth(FDataIni, -1));
      } else if (tipoDet == 2) {
        if (ATipoGPS == 1 || ATipoGPS == 3 || ATipoGPS == 10 || ATipoGPS == 11)
          n = TimeStampDiff(tsiMonth, IncMonth(competDet, 1), FDataIni);
        else if (ATipoGPS == 2)
          n = TimeStampDiff(tsiMonth, IncMonth(competDet, 1), IncMonth(FDataIni, -1));
      }
      double td = forma == 1 ? 1 : forma == 2 ? 2 : 0;
      if (tipoDet == 2 || n < -1) td = 0;
      for (std::int64_t j = 0; j <= n; ++j)
        td += GetValueCotacao(IncMonth(competDet, static_cast<int>(j) + (tipoDet == 2 ? 1 : 2)), 0);
      usado += valorComp * (td / 100 + 1);
    }
  }
  r.ValorCorrigido = ALimite != 0 ? std::min(ALimite, r.SaldoCorrig - usado) : r.SaldoCorrig - usado;
  r.SaldoCompCorrig = r.ValorCorrigido + usado;
  r.Valor = Dividir(r.ValorCorrigido, taxa + 100) * 100;
  return r;
}

double TnMoxDPGerarDebitoGPSEmpresa::GetValorCompensacaoINSS(int ATipoGPS, int ACodigoEmpresa,
                                                             std::int64_t ACodigoINSSComp, int ACodigoEstab,
                                                             int ACodigoOutEmp, const std::string& AClassifOrgan,
                                                             TDateTime ADataInicial, TnClientDataSet& curINSSComp,
                                                             int ACodigoImposto, int AVariacaoImposto,
                                                             double ACompRecalc) {
  TValorCompensacao r;
  const TDateTime h = DateOf(CarregarDataInicialOuHomologacao(ADataInicial, FCodigoPerCalculo));
  CarregarCompINSSDet(ACodigoEmpresa, ACodigoINSSComp, ACodigoEstab, ADataInicial);
  curCompINSSDet->First();
  const double e = TnDadosGPSSingleton::GetInstance()->PercIsencaoFilant / 100;
  const double p = Val(curINSSComp, "icPercCompens") / 100;
  double base, resto;
  if (ACompRecalc == 0) {
    TnClientDataSet& t = *cdsTotal;
    const double emp = Val(t, "ValorEmpresa");
    base = Val(t, "ValorSegurado") + (emp - TruncateValor(emp * e, 2)) + BuscarValorTerceiroParaCompensar() -
           Val(t, "ValorCompensacaoMObra") - Val(t, "ValorDeducao");
    resto = base - Val(t, "ValorCompensacao");
  } else {
    FDataIni = ADataInicial;
    base = resto = ACompRecalc;
  }
  // A use worked out again keeps what its debit took: its percentage was
  // applied when it was made.
  const double limite =
      ACompRecalc != 0 ? RoundValor(ACompRecalc, 2) : RoundValor(std::min(base * p, resto), 2);
  if (limite > 0) {
    GerarCompCruzadaCompet(ATipoGPS, FCodigoEmpresa, ACodigoINSSComp, ACodigoEstab, curINSSComp);
    TnClientDataSet& det = *curCompINSSDet;
    bool esgotada = false;
    if (!det.IsEmpty()) {
      det.Last();
      esgotada = Val(det, "SaldoCorrig") - Val(det, "SaldoCompCorrig") <= 0;
    }
    if (!esgotada) {
      if (!EmpresaConfigParaCompCruzada(FCodigoEmpresa, Data(curINSSComp, "icCompet"))) {
        r = CalcularValorCompensacao(limite, ATipoGPS, ACodigoEmpresa, ACodigoINSSComp, ACodigoEstab, curINSSComp);
      } else {
        TnClientDataSet& cruz = *cdsCompCruzada;
        for (cruz.First(); !cruz.Eof(); cruz.Next()) {
          if (Int(cruz, "CodigoEmpresa") != FCodigoEmpresa || Big(cruz, "CodigoINSSComp") != ACodigoINSSComp ||
              DateOf(Data(cruz, "CompetComp")) != h)
            continue;
          Indice(det, "CodigoEmpresa;CodigoINSSComp");
          r = TnMoxOGPSConsolidadaSingleton::GetInstance()->CalcularValorCompensacaoCruzada(
              ATipoGPS, FCodigoEmpresa, ACodigoINSSComp, ACodigoEstab, Int(curINSSComp, "icFormaCorrecao"),
              Data(curINSSComp, "icCompetCorrecao"), h, Data(curINSSComp, "icCompet"), limite,
              Val(curINSSComp, "icValorOrig"), Val(cruz, "ValorCorrecaoAcumulado"), det, false);
          break;
        }
      }
    }
  }

  if (r.ValorCorrigido > 0) {
    // The use's order continues the recorded uses and the ones this run
    // staged for the same compensation.
    int ordem = static_cast<int>(nDMSQLDataSet().PegarProximoCodigo(
        "INSSCOMPDET", "ORDEM",
        "CODIGOEMPRESA = " + IntToStr(FCodigoEmpresa) + " AND CodigoINSSComp = " + IntToStr(ACodigoINSSComp)));
    TnClientDataSet& d = *cdsCompDet;
    for (d.First(); !d.Eof(); d.Next())
      if (Int(d, "CodigoEmpresa") == ACodigoEmpresa && Big(d, "CodigoINSSComp") == ACodigoINSSComp)
        ordem = std::max(ordem, Int(d, "Ordem") + 1);
    const double total = r.SaldoCorrig - r.SaldoCompCorrig;
    d.Append();
    d.FieldByName("CodigoEmpresa")->SetAsInteger(ACodigoEmpresa);
    d.FieldByName("CodigoINSSComp")->SetAsLargeInt(ACodigoINSSComp);
    d.FieldByName("CodigoEstab")->SetAsInteger(ACodigoEstab);
    if (ACodigoOutEmp > 0) d.FieldByName("CodigoOutEmp")->SetAsInteger(ACodigoOutEmp);
    if (!Trim(AClassifOrgan).empty()) d.FieldByName("ClassifOrgan")->SetAsString(Trim(AClassifOrgan));
    d.FieldByName("Ordem")->SetAsInteger(ordem);
    d.FieldByName("CompetComp")->SetAsDateTime(h);
    d.FieldByName("TipoGPS")->SetAsInteger(ATipoGPS);
    d.FieldByName("ValorComp")->SetAsFloat(r.ValorCorrigido);
    d.FieldByName("ValorCompOrig")->SetAsFloat(r.Valor);
    d.FieldByName("SaldoCompCorrig")->SetAsFloat(r.SaldoCompCorrig);
    d.FieldByName("SaldoCorrig")->SetAsFloat(r.SaldoCorrig);
    d.FieldByName("ValorTotal")->SetAsFloat(total);
    d.FieldByName("OrigemDado")->SetAsInteger(1);
    const int tabela = BuscarTabelaContabil(1);
    if (tabela > 0) d.FieldByName("CodigoTabctbComp")->SetAsInteger(tabela);
    d.FieldByName("ChaveOrigem")
        ->SetAsString(ChaveOrigem(FCodigoEmpresa, FCodigoEstab, h, ATipoGPS, ACodigoImposto, AVariacaoImposto));
    d.Post();
    AtualizarCompCruzada(FCodigoEmpresa, ACodigoINSSComp, h, r.Valor, total);
    if (total <= 0) MarcarCompINSSRealizada(ACodigoEmpresa, ACodigoINSSComp, ACodigoEstab, ACodigoOutEmp, AClassifOrgan);
    return r.ValorCorrigido;
  }
  if ((limite > 0 && RoundValor(r.SaldoCorrig, 2) <= 0) || r.ValorCorrigido < 0)
    MarcarCompINSSRealizada(ACodigoEmpresa, ACodigoINSSComp, ACodigoEstab, ACodigoOutEmp, AClassifOrgan);
  return 0;
}

// --- compensations created by the run -------------------------------------------

void TnMoxDPGerarDebitoGPSEmpresa::InserirCompensacao(double AValorTotalComp, double AValorComp) {
  double r;
  if (AValorComp < 0) {
    InserirCompensacaoPorRecebimento(0);
    r = RoundValor(AValorTotalComp + AValorComp, 2);
  } else {
    r = InserirCompensacaoPorRecebimento(AValorComp);
  }
  const double n = RoundValor(AValorTotalComp - r, 2);
  if (n > 0) InserirCompensacaoNormal(n);
}

void TnMoxDPGerarDebitoGPSEmpresa::AdicionarCompensacaoDoTotal(double AValor, int ATipoOrigem,
                                                              const TnClientDataSet* ARecebimento) {
  TnClientDataSet& t = *cdsTotal;
  TnClientDataSet& k = *cdsCompensacao;
  const TDateTime inicio = DateOf(Data(t, "DataInicial"));
  const int tipo = Int(t, "TipoGPS");
  const TDateTime correcao = tipo == 2 ? inicio : IncMonth(inicio, 1);
  k.Append();
  k.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
  k.FieldByName("CodigoEstab")->SetAsInteger(FCodigoEstab);
  k.FieldByName("CodigoINSSComp")->SetAsLargeInt(PegarProximaSequence("GENCODIGOINSSCOMP"));
  if (!t.FieldByName("ClassifOrgan")->IsNull())
    k.FieldByName("ClassifOrgan")->SetAsString(t.FieldByName("ClassifOrgan")->AsString());
  if (Int(t, "CodigoOutEmp") != 0) k.FieldByName("CodigoOutEmp")->SetAsInteger(Int(t, "CodigoOutEmp"));
  k.FieldByName("Compet")->SetAsDateTime(inicio);
  k.FieldByName("CompetCorrecao")->SetAsDateTime(correcao);
  k.FieldByName("TipoOrigemComp")->SetAsInteger(ATipoOrigem);
  if (ARecebimento) {
    const TnClientDataSet& rc = *ARecebimento;
    for (const char* f : {"NotaFiscal", "Serie", "DatarCto", "ChavelctoFisSai"}) {
      const TField* o = rc.FieldByName(f);
      TField* dst = k.FieldByName(f);
      if (o->IsNull()) continue;
      if (std::string(f) == "DatarCto")
        dst->SetAsDateTime(o->AsDateTime());
      else if (std::string(f) == "ChavelctoFisSai")
        dst->SetAsLargeInt(o->AsLargeInt());
      else
        dst->SetAsString(o->AsString());
    }
  }
  k.FieldByName("ValorOrig")->SetAsFloat(AValor);
  k.FieldByName("OBS")->SetAsString("Geração automática " + FormatDateTime("dd/mm/yyyy", inicio));
  k.FieldByName("CompetIniSefip")->SetAsDateTime(correcao);
  k.FieldByName("CompetFimSefip")->SetAsDateTime(correcao);
  k.FieldByName("PercCompens")->SetAsFloat(100);
  k.FieldByName("FormaCorrecao")->SetAsInteger(1);
  k.FieldByName("CompensRealiz")->SetAsString("0");
  k.FieldByName("ChaveOrigem")
      ->SetAsString(ChaveOrigem(FCodigoEmpresa, FCodigoEstab, FDataIni, tipo, Int(t, "CodigoImposto"),
                                Int(t, "VariacaoImposto")));
  const int tabela = BuscarTabelaContabil(2);
  if (tabela >= 1) k.FieldByName("CodigoTabctbComp")->SetAsInteger(tabela);
  k.Post();
}

void TnMoxDPGerarDebitoGPSEmpresa::InserirCompensacaoNormal(double AValorComp) {
  AdicionarCompensacaoDoTotal(AValorComp, 1, nullptr);
}

double TnMoxDPGerarDebitoGPSEmpresa::InserirCompensacaoPorRecebimento(double AValorComp) {
  if (AValorComp < 0) return 0;
  TnClientDataSet& t = *cdsTotal;
  CarregarDadosRecebimento(Int(t, "TipoGPS"));
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  std::string classif = Texto(t, "ClassifOrgan");
  org->SetClassifOrgan(classif);
  if (org->Central() == 2) {
    classif = org->ClassifOrganCentr();
    const std::string atividade = org->AtividadeSimplesCentr();
    org->SetClassifOrgan(classif);
    org->AtividadeSimples = atividade;
  }
  auto* outEmp = TnDadosOutraEmpresaSingleton::GetInstance();
  const int outEmpTotal = Int(t, "CodigoOutEmp");
  if (outEmp->CodigoOutEmp() != outEmpTotal) outEmp->SetCodigoOutEmp(outEmpTotal);
  SetarCodTabGPSOutEmp();
  const bool possuiGPS = outEmp->PossuiGPS;
  const int quebra = TnDadosCfgEmpresaMoxSingleton::GetInstance()->QuebraGPS();

  TnClientDataSet& r = *curRecebimento;
  // Ascending retained amount within the total's receipts.
  if (quebra == 1)
    Indice(r, possuiGPS ? "CodigoEmpresa;CodigoEstab;CodigoOutEmp;sumRetencGPS" : "CodigoEmpresa;CodigoEstab;sumRetencGPS");
  else
    Indice(r, possuiGPS ? "CodigoEmpresa;CodigoEstab;ClassifOrgan;CodigoOutEmp;sumRetencGPS"
                        : "CodigoEmpresa;CodigoEstab;ClassifOrgan;sumRetencGPS");
  auto pertence = [&]() {
    if (Int(r, "CodigoEmpresa") != FCodigoEmpresa || Int(r, "CodigoEstab") != FCodigoEstab) return false;
    if (quebra != 1 && Texto(r, "ClassifOrgan") != classif) return false;
    if (possuiGPS) return Int(r, "CodigoOutEmp") == outEmpTotal;
    const int o = r.FieldByName("CodigoOutEmp")->IsNull() ? 0 : Int(r, "CodigoOutEmp");
    if (outEmp->CodigoOutEmp() != o) outEmp->SetCodigoOutEmp(o);
    return outEmp->PossuiGPS == possuiGPS;
  };
  double soma = 0, resultado = 0;
  bool cruzou = false;
  for (r.First(); !r.Eof(); r.Next()) {
    if (!pertence()) continue;
    double v = Val(r, "sumRetencGPS");
    soma += v;
    if (soma <= AValorComp) continue;
    if (!cruzou) {
      v = RoundValor(soma - AValorComp, 2);
      cruzou = true;
    }
    if (v <= 0) continue;
    AdicionarCompensacaoDoTotal(v, 3, &r);
    resultado += v;
  }
  return RoundValor(resultado, 2);
}

void TnMoxDPGerarDebitoGPSEmpresa::GerarCompensacaoAutomatica(double AValor, int ATipoGPS, int ATipo,
                                                              int ACodigoOutEmp, const std::string& AClassifOrgan,
                                                              int ACodigoImposto, int AVariacaoImposto) {
  if (TruncateValor(AValor, 2) <= 0) return;
  auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
  const int porte = cfg->PorteEmp();
  if ((porte == 10 || porte == 11) && PegarProporcaoReceitaINSS() == 1) return;
  TDateTime d = DateOf(FDataIni);
  if (ATipoGPS == 9)
    d = (FCodigoTipoCalc == 5 || FCodigoTipoCalc == 7 || FCodigoTipoCalc == 9) && FTipoDctoCompl == 3
            ? StartOfTheMonth(FDataHomolg)
            : DateOf(FCompet);
  const int outEmp = ACodigoOutEmp;
  const std::string classif = !Trim(AClassifOrgan).empty() && cfg->QuebraGPS() == 2 ? Trim(AClassifOrgan) : "";
  const std::string nota = ATipo == 4 ? std::string("Compensação de acordo com a  Lei nº 13.606/18.")
                                      : "Geração automática " + FormatDateTime("dd/mm/yyyy", d);
  const bool cruzada = EmpresaConfigParaCompCruzada(FCodigoEmpresa, d);

  TnClientDataSet& k = *cdsCompensacao;
  for (k.First(); !k.Eof(); k.Next()) {
    if (Int(k, "CodigoEmpresa") != FCodigoEmpresa || Int(k, "CodigoEstab") != FCodigoEstab) continue;
    if ((k.FieldByName("CodigoOutEmp")->IsNull() ? 0 : Int(k, "CodigoOutEmp")) != outEmp) continue;
    if (Texto(k, "ClassifOrgan") != classif) continue;
    if ((ATipo == 3 || ATipo == 4) && Texto(k, "CompensRealiz") != IntToStr(ATipo)) continue;
    // The same credit grows.
    const std::int64_t codigo = Big(k, "CodigoINSSComp");
    const TDateTime compet = DateOf(Data(k, "Compet"));
    k.Edit();
    k.FieldByName("ValorOrig")->SetAsFloat(Val(k, "ValorOrig") + AValor);
    k.Post();
    if (cruzada) {
      TnClientDataSet& c = *cdsCompCruzada;
      for (c.First(); !c.Eof(); c.Next())
        if (Int(c, "CodigoEmpresa") == FCodigoEmpresa && Big(c, "CodigoINSSComp") == codigo &&
            DateOf(Data(c, "CompetComp")) == d) {
          c.Edit();
          for (const char* f : {"SaldoInicial", "SaldoInicialCorrig", "ValorComp", "ValorCorrecaoAcumulado"})
            c.FieldByName(f)->SetAsFloat(Val(c, f) + AValor);
          c.Post();
          break;
        }
    }
    TnClientDataSet& det = *cdsCompDet;
    for (det.First(); !det.Eof(); det.Next())
      if (Int(det, "CodigoEmpresa") == FCodigoEmpresa && Big(det, "CodigoINSSComp") == codigo &&
          Int(det, "CodigoEstab") == FCodigoEstab && DateOf(Data(det, "CompetComp")) == compet) {
        det.Edit();
        for (const char* f : {"ValorComp", "ValorCompOrig", "SaldoCompCorrig", "SaldoCorrig"})
          det.FieldByName(f)->SetAsFloat(Val(det, f) + AValor);
        det.Post();
        break;
      }
    return;
  }

  const std::int64_t codigo = PegarProximaSequence("GENCODIGOINSSCOMP");
  const std::string chave = ChaveOrigem(FCodigoEmpresa, FCodigoEstab, d, ATipoGPS, ACodigoImposto, AVariacaoImposto);
  k.Append();
  k.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
  k.FieldByName("CodigoEstab")->SetAsInteger(FCodigoEstab);
  k.FieldByName("TipoOrigemComp")->SetAsInteger(1);
  k.FieldByName("CodigoINSSComp")->SetAsLargeInt(codigo);
  if (!classif.empty()) k.FieldByName("ClassifOrgan")->SetAsString(classif);
  if (outEmp != 0) k.FieldByName("CodigoOutEmp")->SetAsInteger(outEmp);
  k.FieldByName("Compet")->SetAsDateTime(d);
  k.FieldByName("CompetCorrecao")->SetAsDateTime(d);
  k.FieldByName("ValorOrig")->SetAsFloat(AValor);
  k.FieldByName("OBS")->SetAsString(nota);
  k.FieldByName("CompetIniSefip")->SetAsDateTime(FDataIni);
  k.FieldByName("CompetFimSefip")->SetAsDateTime(FDataFim);
  k.FieldByName("PercCompens")->SetAsFloat(100);
  k.FieldByName("FormaCorrecao")->SetAsInteger(1);
  k.FieldByName("CompensRealiz")->SetAsString(IntToStr(ATipo));
  k.FieldByName("ChaveOrigem")->SetAsString(chave);
  k.Post();

  if (cruzada) {
    TnClientDataSet& c = *cdsCompCruzada;
    c.Append();
    c.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
    c.FieldByName("CodigoINSSComp")->SetAsLargeInt(codigo);
    c.FieldByName("CompetComp")->SetAsDateTime(d);
    const int tabela = BuscarTabelaContabil(3);
    if (tabela >= 1) c.FieldByName("CodigoTabCTB")->SetAsInteger(tabela);
    c.FieldByName("ValorIndice")->SetAsFloat(0);
    c.FieldByName("ValorCorrecao")->SetAsFloat(0);
    for (const char* f : {"SaldoInicial", "SaldoInicialCorrig", "ValorComp", "ValorCorrecaoAcumulado"})
      c.FieldByName(f)->SetAsFloat(AValor);
    c.FieldByName("SoAtualizar")->SetAsInteger(0);
    c.FieldByName("SaldoFinal")->SetAsFloat(0);
    c.Post();
  }

  TnClientDataSet& det = *cdsCompDet;
  det.Append();
  det.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
  det.FieldByName("CodigoEstab")->SetAsInteger(FCodigoEstab);
  det.FieldByName("Ordem")->SetAsInteger(1);
  det.FieldByName("CodigoINSSComp")->SetAsLargeInt(codigo);
  det.FieldByName("CompetComp")->SetAsDateTime(d);
  det.FieldByName("TipoGPS")->SetAsInteger(ATipoGPS);
  for (const char* f : {"ValorComp", "ValorCompOrig", "SaldoCompCorrig", "SaldoCorrig"})
    det.FieldByName(f)->SetAsFloat(AValor);
  det.FieldByName("ValorTotal")->SetAsFloat(0);
  det.FieldByName("OrigemDado")->SetAsInteger(1);
  det.FieldByName("ChaveOrigem")->SetAsString(chave);
  det.Post();
}
