// Company GPS run: the GPS types built from payments and receipts with
// retention (3 providers and rural production, 11 other companies, 4
// receipts), and the exclusion of the open debits of an earlier run.
#include <cstdint>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialMox.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"
#include "wagebase/shared-rules/ValorMinimoRecolhimento.h"

using namespace pl;

namespace {

double Val(const TnClientDataSet& d, const char* c) { return d.FieldByName(c)->AsFloat(); }
int Int(const TnClientDataSet& d, const char* c) { return d.FieldByName(c)->AsInteger(); }
std::string Texto(const TnClientDataSet& d, const char* c) {
  const TField* f = d.FieldByName(c);
  return f->IsNull() ? std::string() : Trim(f->AsString());
}
// Amounts add as decimals of two places.
void Somar(TnClientDataSet& d, const char* c, double v) { d.FieldByName(c)->SetAsFloat(RoundValor(Val(d, c) + v, 2)); }
void Indice(TnClientDataSet& d, const char* i) {
  // The processing loops ask for an index again and again; setting it only when it differs avoids
  // needless work on an index that is already active.
  if (d.GetIndexFieldNames() != i) d.SetIndexFieldNames(i);
}
bool TemLista(const std::string& lista, int tipo) {
  std::string l = lista;
  for (char& c : l)
    if (c == ',') c = ';';
  for (const std::string& parte : StrToStrArray(l, ";"))
    if (StrToIntDef(Trim(parte), -1) == tipo) return true;
  return false;
}

constexpr const char* kIndiceRetencao = "CodigoEmpresa;CodigoEstab;CodigoOutEmp;CodigoImposto;VariacaoImposto";

// The fields a new retention total starts with.
void ZerarTotalNovo(TnClientDataSet& t, int imposto, int variacao) {
  // These two are filled only when null, because the callers may already have added the first
  // amount to them. The fields of the next loop are set to 0 outright, so nothing may be added to
  // those before this call.
  for (const char* f : {"ValorEmpresa", "ValorTerceiro"})
    if (t.FieldByName(f)->IsNull()) t.FieldByName(f)->SetAsFloat(0);
  for (const char* f : {"ValorDeducao", "ValorCompensacaoMObra", "ValorCompensacao", "ValorSalContribFunc",
                        "ValorSalContribDir", "ValorSalContribTerc"})
    t.FieldByName(f)->SetAsFloat(0);
  // The tax code and its other-entities twin start equal, as do the variations, so EscolherImposto
  // later returns the same code from either pair unless one of its special cases applies.
  t.FieldByName("CodigoImposto")->SetAsInteger(imposto);
  t.FieldByName("CodigoImpostoTerc")->SetAsInteger(imposto);
  t.FieldByName("VariacaoImposto")->SetAsInteger(variacao);
  t.FieldByName("VariacaoImpostoTerc")->SetAsInteger(variacao);
}

}  // namespace

// --- type 3: payments with retention to providers -------------------------------

bool TnMoxDPGerarDebitoGPSEmpresa::PosicionarTotalRetencaoTerceiro(TnClientDataSet& ALinha, bool& ANovo) {
  // Places cdsTotal on the total a provider line belongs to. On true the dataset is left in insert
  // or edit state, and the caller must end it with Post or Cancel; on false the totals are
  // untouched and the line has to be skipped. ANovo tells the caller to run ZerarTotalNovo before
  // posting.
  auto* outEmp = TnDadosOutraEmpresaSingleton::GetInstance();
  const int o = Int(ALinha, "GPSOrigem");
  const int codOutEmp = ALinha.FieldByName("CodigoOutEmp")->IsNull() ? 0 : Int(ALinha, "CodigoOutEmp");
  // The singleton is moved to the line's other company first, because the test of origin 3 below
  // reads its PossuiGPS and PorteEmp.
  if (outEmp->CodigoEmpresa() != FCodigoEmpresa) outEmp->SetCodigoEmpresa(FCodigoEmpresa);
  if (outEmp->CodigoOutEmp() != codOutEmp) outEmp->SetCodigoOutEmp(codOutEmp);
  // Origin 3 counts only if PorteEhSimples holds for the company and, where the line names an
  // other company with PossuiGPS, for that one too.
  if (o == 3 && (!PorteEhSimples(TnDadosCfgEmpresaMoxSingleton::GetInstance()->PorteEmp()) ||
                 (codOutEmp > 0 && outEmp->PossuiGPS && !PorteEhSimples(outEmp->PorteEmp))))
    return false;
  TnClientDataSet& t = *cdsTotal;
  Indice(t, kIndiceRetencao);
  const int imposto = Int(ALinha, "CodigoImpostoGPS"), variacao = Int(ALinha, "VariacaoImpostoGPS");
  // The values must follow the field order of kIndiceRetencao. The other company is 0 in the key
  // and in the appended row, so lines of different providers with the same tax code and variation
  // share one total. TipoGPS is not in the key.
  ANovo = !t.FindKey({FCodigoEmpresa, FCodigoEstab, 0, imposto, variacao});
  if (ANovo) {
    t.Append();
    t.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
    t.FieldByName("CodigoEstab")->SetAsInteger(FCodigoEstab);
    t.FieldByName("DataInicial")->SetAsDateTime(FDataIni);
    t.FieldByName("DataFinal")->SetAsDateTime(FDataFim);
    t.FieldByName("ClassifOrgan")->SetAsString("");
    t.FieldByName("CodigoOutEmp")->SetAsInteger(0);
    t.FieldByName("TipoGPS")->SetAsInteger(3);
    t.FieldByName("ValorSegurado")->SetAsFloat(0);
  } else {
    t.Edit();
  }
  t.FieldByName("Terceiros")->SetAsInteger(0);
  return true;
}

double TnMoxDPGerarDebitoGPSEmpresa::PegarINSSRetidoProdutorRural(int ACodigoEmpresa, int ACodigoEstab,
                                                                 TDateTime ACompet) {
  // The range of origin 2 summed over its rows of origin 10: kept as it is
  // reckoned, it never reduces the compensation.
  double soma = 0;
  if (!curCloneTercPgtoReten) return 0;
  TnClientDataSet& c = *curCloneTercPgtoReten;
  for (c.First(); !c.Eof(); c.Next()) {
    if (Int(c, "CodigoEmpresa") != ACodigoEmpresa || Int(c, "CodigoEstab") != ACodigoEstab ||
        DateOf(c.FieldByName("Compet")->AsDateTime()) != DateOf(ACompet) || Int(c, "GPSOrigem") != 2)
      continue;
    if (Int(c, "GPSOrigem") == 10) soma += Val(c, "ValorINSS");
  }
  return soma;
}

void TnMoxDPGerarDebitoGPSEmpresa::ProcessarDadosPgtoRetencaoTerceiro() {
  // Receipts and compensations are loaded before the loops, but they are applied only in step 3,
  // once the totals exist.
  CarregarDadosRecebimento(3);
  CarregarCompINSS();
  TnClientDataSet& t = *cdsTotal;
  Indice(t, kIndiceRetencao);

  // 1. The INSS of the service lines.
  TnClientDataSet& s = *curTercPgtoRetenServ;
  for (s.First(); !s.Eof(); s.Next()) {
    bool novo = false;
    // A refused line leaves cdsTotal in browse state, so there is nothing to cancel here.
    if (!PosicionarTotalRetencaoTerceiro(s, novo)) continue;
    const int o = Int(s, "GPSOrigem");
    const int servico = Int(s, "CodigoServico");
    const double v = Val(s, "ValorINSS");
    if (o == 1)
      Somar(t, "ValorEmpresa", v);
    else if (o == 2 || o == 10) {
      // For origins 2 and 10 the service decides the side: 9056 goes to the other entities, 9054
      // and 9055 to the company. Another service adds nothing, and a new total with no amount is
      // then cancelled below.
      if (servico == 9056) Somar(t, "ValorTerceiro", v);
      if (servico == 9054 || servico == 9055) Somar(t, "ValorEmpresa", v);
    } else if (o == 3)
      Somar(t, "ValorTerceiro", v);
    // This has to come after the additions, which it preserves, and before ValidarPodeGravar,
    // which reads the amounts it fills in.
    if (novo) ZerarTotalNovo(t, Int(s, "CodigoImpostoGPS"), Int(s, "VariacaoImpostoGPS"));
    if (ValidarPodeGravar())
      t.Post();
    else
      t.Cancel();
  }

  // 2. The payments: the rural-production base and its compensations.
  const TeSocialCFGEmpresa cfgeSocial = eSocialMox().PegarCFGEmpresa(FCodigoEmpresa, true);
  bool postou = false, compProdRural = false;
  TnClientDataSet& p = *curTercPgtoReten;
  for (p.First(); !p.Eof(); p.Next()) {
    bool novo = false;
    if (!PosicionarTotalRetencaoTerceiro(p, novo)) continue;
    const int o = Int(p, "GPSOrigem");
    const bool rural = o == 2 || o == 10;
    double c = 0;
    // A total found by the key can be of another type, as TipoGPS is not part of the index; the
    // rural base is added only to type 3. Otherwise c stays 0 and the compensation below is
    // reckoned on 0.
    if (Int(t, "TipoGPS") == 3 && rural) {
      c = Val(p, "BaseGPS");
      Somar(t, "BaseGPS", c);
    }
    if (novo) ZerarTotalNovo(t, Int(p, "CodigoImpostoGPS"), Int(p, "VariacaoImpostoGPS"));
    // BaseGPS is not among the amounts ValidarPodeGravar adds up. A payment therefore goes on only
    // if its total already holds money, normally from the service lines of step 1; a total opened
    // here has only zeros and is dropped together with its compensation.
    if (!ValidarPodeGravar()) {
      t.Cancel();
      continue;
    }
    t.Post();
    postou = true;
    // Read after the Post, so the compensation is generated with the tax code and variation that
    // the total really carries.
    const std::string classif = Texto(t, "ClassifOrgan");
    const int imposto = Int(t, "CodigoImposto"), variacao = Int(t, "VariacaoImposto");
    if (rural && FDataIni >= EncodeDate(2019, 1, 1) && cfgeSocial.ClassifTrib == 7 && cfgeSocial.IndOpcCP == 2) {
      GerarCompensacaoAutomatica(Dividir(c * 0.019, 100), 3, 3, 0, classif, imposto, variacao);
    } else if (rural && FCompensacaoGPS) {
      // The percentage of the base depends on origin and start date. For origin 2 a base of
      // 10,000.00 gives 80.00 at 0.8 from 2018 on, and 230.00 at 2.3 before that.
      const double r = o == 2 && FDataIni >= EncodeDate(2018, 1, 1) ? 0.8
                       : FDataIni >= EncodeDate(2018, 1, 1)         ? 1.3
                                                                    : 2.3;
      double v = Dividir(c * r, 100);
      if (o == 10) v -= PegarINSSRetidoProdutorRural(Int(p, "CodigoEmpresa"), Int(p, "CodigoEstab"), DateOf(FDataIni));
      GerarCompensacaoAutomatica(v, 3, 3, 0, classif, imposto, variacao);
    }
    // Only origin 2 asks for the rural compensations of step 3; origin 10 does not, even when
    // FCompProdRural is set.
    if (FCompProdRural && o == 2) compProdRural = true;
  }

  // 3. The receipts and the compensations of the type, once all its totals
  // exist: applied per payment they would count every receipt once per row.
  if (!postou) return;
  // The order decides which of the two is applied to the totals first. With GPSCompensarPrim equal
  // to 1 the compensations go before the receipts, otherwise after them.
  if (TnDadosCfgEmpresaMoxSingleton::GetInstance()->GPSCompensarPrim() == 1) {
    if (compProdRural) InserirCompINSS(3);
    InserirRecebimento(3);
  } else {
    InserirRecebimento(3);
    if (compProdRural) InserirCompINSS(3);
  }
}

// --- type 11: payments to or through other companies ---------------------------

double TnMoxDPGerarDebitoGPSEmpresa::PegarProporcaoEmpresaProdRural(int AGPSOrigem) {
  // The start date of the run chooses the company's share of a rural payment. The special range of
  // 2020 has to be tested before the rule from 2018 on, since its dates satisfy both. Origins
  // other than 4 have no step at 2018: outside the special range they keep the last value.
  const TDateTime s = DateOf(FDataIni);
  const bool pandemia = s >= EncodeDate(2020, 4, 1) && s <= EncodeDate(2020, 6, 1);
  if (AGPSOrigem == 4 && pandemia) return 0.9350649350649352;
  if (AGPSOrigem == 4 && s >= EncodeDate(2018, 1, 1)) return 0.878048780487805;
  if (pandemia) return 0.9541284403669725;
  return 0.91228070175438;
}

// Gives the service base of one payment: the sum of the service lines with origin 4 of the
// establishment, month and document, for one other company, tax code and variation. The query
// groups by these last three, and the loop picks the group. The result is 0 when no group fits.
double TnMoxDPGerarDebitoGPSEmpresa::PegarBaseGPSOutraEmpresa(int ACodigoEmpresa, int ACodigoEstab,
                                                             int ACodigoOutEmp, int ACodigoImposto,
                                                             int AVariacaoImposto, TDateTime ACompet,
                                                             const std::string& ANumeroDcto) {
  const std::string doc = "CAST({IFNULL(oep.numerodcto,'')} AS VARCHAR(15))";
  const std::string sql =
      "SELECT oep.CodigoEmpresa, oep.CodigoEstab, oep.CodigoOutEmp, oep.CodigoImpostoGPS, oep.VariacaoImpostoGPS, " +
      doc + " numerodcto, SUM(oeps.BaseGPS) BaseGPS FROM OutraEmpPgto oep JOIN OutraEmpPgtoServico oeps on "
            "oeps.CodigoEmpresa = oep.CodigoEmpresa and oeps.CodigoEstab = oep.CodigoEstab and oeps.Seq = oep.Seq "
            "and oeps.Compet = oep.Compet WHERE oep.CodigoEmpresa = :pCodigoEmpresa AND oep.CodigoEstab = "
            ":pCodigoEstab AND oep.Compet = :pCompet AND oep.GPSOrigem = 4 AND (" +
      doc + " = :pNumeroDcto or ((" + doc + " = '' and CAST(:pNumeroDcto1 AS VARCHAR(15)) is null))) GROUP BY oep.CodigoEmpresa, "
            "oep.CodigoEstab, oep.CodigoOutEmp, oep.CodigoImpostoGPS, oep.VariacaoImpostoGPS, " +
      doc;
  // An empty document number is sent as null, and a comparison with null never holds in SQL. The
  // second half of the condition then takes over and matches payments whose own number is null or
  // empty. The value is passed twice because the statement has two parameters for it.
  const Variant dcto = ANumeroDcto.empty() ? Variant::Null() : Variant(ANumeroDcto);
  const Variant valores =
      VarArrayOf({ACodigoEmpresa, ACodigoEstab, Variant::FromDate(DateOf(ACompet)), dcto, dcto});
  // The statement is opened once and afterwards only refreshed with new values. This works because
  // its text does not depend on the arguments; anything that varies must stay a parameter.
  if (curBaseGPSOutEmp)
    RefreshSQL(*curBaseGPSOutEmp, valores);
  else
    curBaseGPSOutEmp = ExecutarSQL(sql, valores);
  TnClientDataSet& c = *curBaseGPSOutEmp;
  for (c.First(); !c.Eof(); c.Next()) {
    // A null other company counts as 0 on both sides, so payments without one still find their
    // base.
    const int outEmp = c.FieldByName("CodigoOutEmp")->IsNull() ? 0 : Int(c, "CodigoOutEmp");
    if (outEmp == (ACodigoOutEmp > 0 ? ACodigoOutEmp : 0) && Int(c, "CodigoImpostoGPS") == ACodigoImposto &&
        Int(c, "VariacaoImpostoGPS") == AVariacaoImposto)
      return Val(c, "BaseGPS");
  }
  return 0;
}

void TnMoxDPGerarDebitoGPSEmpresa::ProcessarDadosPgtoRetencaoOutraEmpresa() {
  CarregarDadosRecebimento(11);
  CarregarCompINSS();
  TnClientDataSet& t = *cdsTotal;
  Indice(t, kIndiceRetencao);
  auto* outEmp = TnDadosOutraEmpresaSingleton::GetInstance();
  TnClientDataSet& p = *curOutEmpPgto;
  for (p.First(); !p.Eof(); p.Next()) {
    const int o = Int(p, "GPSORIGEM");
    const bool rural = o == 4 || o == 7;
    const int codOutEmp = p.FieldByName("CodigoOutEmp")->IsNull() ? 0 : Int(p, "CodigoOutEmp");
    const int imposto = Int(p, "CodigoImpostoGPS"), variacao = Int(p, "VariacaoImpostoGPS");
    const std::string dcto = Texto(p, "NumeroDcto");
    bool novo;
    // Rural payments (origins 4 and 7) are gathered per tax code and variation whatever the other
    // company, while the rest are looked up per other company. Each FindKey needs its own index,
    // and the two can alternate from one row to the next.
    if (rural) {
      Indice(t, "CodigoEmpresa;CodigoEstab;CodigoImposto;VariacaoImposto");
      novo = !t.FindKey({FCodigoEmpresa, FCodigoEstab, imposto, variacao});
    } else {
      Indice(t, kIndiceRetencao);
      novo = !t.FindKey({FCodigoEmpresa, FCodigoEstab, codOutEmp, imposto, variacao});
    }
    if (novo) {
      t.Append();
      t.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
      t.FieldByName("CodigoEstab")->SetAsInteger(FCodigoEstab);
      t.FieldByName("DataInicial")->SetAsDateTime(FDataIni);
      t.FieldByName("DataFinal")->SetAsDateTime(FDataFim);
      t.FieldByName("ClassifOrgan")->SetAsString("");
      if (rural) {
        // The rural total serves several other companies, so it carries none.
        t.FieldByName("CodigoOutEmp")->SetAsInteger(0);
      } else if (o == 5) {
        if (outEmp->CodigoEmpresa() != FCodigoEmpresa) outEmp->SetCodigoEmpresa(FCodigoEmpresa);
        if (outEmp->CodigoOutEmp() != codOutEmp) outEmp->SetCodigoOutEmp(codOutEmp);
        t.FieldByName("Observacao")->SetAsString("Patrocínio: " + IntToStr(codOutEmp) + "-" + outEmp->NomeOutEmp);
        t.FieldByName("CodigoOutEmp")->SetAsInteger(0);
      } else {
        t.FieldByName("CodigoOutEmp")->SetAsInteger(codOutEmp);
      }
      t.FieldByName("TipoGPS")->SetAsInteger(11);
      t.FieldByName("ValorSegurado")->SetAsFloat(0);
    } else {
      t.Edit();
    }
    const double valor = Val(p, "GPSValor");
    if (rural) {
      // These two codes are other-entities codes as a whole, the same ones EscolherImposto gives
      // in place of 2607 and 2704, so the payment is not split.
      if (imposto == 2615 || imposto == 2712) {
        Somar(t, "ValorTerceiro", valor);
      } else {
        // Only the company's part is rounded; the other entities take the remainder, so the two
        // parts always give back the payment. With origin 4 in 2019, a payment of 1,000.00 becomes
        // 878.05 for the company and 121.95 for the other entities.
        const double e = RoundValor(valor * PegarProporcaoEmpresaProdRural(o), 2);
        Somar(t, "ValorEmpresa", e);
        Somar(t, "ValorTerceiro", valor - e);
      }
    } else {
      Somar(t, "ValorEmpresa", valor + GetValorOutEmpPgto(Texto(t, "ClassifOrgan"), codOutEmp));
    }
    // The rural lookup has no type in its key, so the total found may not be of type 11; the base
    // is added only when it is.
    if (Int(t, "TipoGPS") == 11 && rural)
      Somar(t, "BaseGPS",
            PegarBaseGPSOutraEmpresa(Int(p, "CodigoEmpresa"), Int(p, "CodigoEstab"), codOutEmp, imposto, variacao,
                                     DateOf(FDataIni), dcto));
    // Runs after the amounts were added, since ZerarTotalNovo keeps what ValorEmpresa and
    // ValorTerceiro already hold.
    if (novo) {
      t.FieldByName("Terceiros")->SetAsInteger(0);
      ZerarTotalNovo(t, imposto, variacao);
      t.FieldByName("IsencaoFilantropica")->SetAsFloat(0);
    }
    // The documents of the total, listed; a payment without one adds no
    // empty item.
    const std::string obs = t.FieldByName("Observacao")->AsString();
    if (!dcto.empty()) t.FieldByName("Observacao")->SetAsString(obs + (Trim(obs).empty() ? "" : ",") + dcto);
    if (ValidarPodeGravar())
      t.Post();
    else
      t.Cancel();

    if (FDataIni >= EncodeDate(2018, 1, 1) && o == 4) {
      TnClientDataSet& sv = *curOutEmpPgtoServ;
      // Looks for the service lines of this same payment: same establishment, other company, first
      // day of the month and document number, with an empty number matching only an empty one.
      // Each line found generates its own compensation.
      for (sv.First(); !sv.Eof(); sv.Next()) {
        const int so = sv.FieldByName("CodigoOutEmp")->IsNull() ? 0 : Int(sv, "CodigoOutEmp");
        if (Int(sv, "CodigoEmpresa") != FCodigoEmpresa || Int(sv, "CodigoEstab") != FCodigoEstab || so != codOutEmp ||
            DateOf(sv.FieldByName("Compet")->AsDateTime()) != StartOfTheMonth(FDataIni) ||
            Texto(sv, "NumeroDcto") != dcto)
          continue;
        GerarCompensacaoAutomatica(Val(sv, "GPSCOMPENSAR"), 11, 4, 0, "", 0, 0);
      }
    }
  }
}

// --- type 4: receipts with retention ----------------------------------------

std::string TnMoxDPGerarDebitoGPSEmpresa::MontarObservacaoNotasRecebimento(int ACodigoEmpresa, int ACodigoEstab,
                                                                          int ACodigoOutEmp, int ACodigoImposto,
                                                                          int AVariacaoImposto, TDateTime ACompet) {
  // Lists the notes of the receipts behind one total. The cursor is kept in curObsReceb and
  // refreshed on later calls, so the order of these values must follow the parameters of the
  // statement below.
  const Variant valores = VarArrayOf({ACodigoEmpresa, ACodigoEstab, ACodigoOutEmp, ACodigoImposto, AVariacaoImposto,
                                      Variant::FromDate(DateOf(ACompet))});
  if (curObsReceb)
    RefreshSQL(*curObsReceb, valores);
  else
    curObsReceb = ExecutarSQL(
        "Select Rec.NotaFiscal from Recebimento Rec where Rec.CodigoEmpresa = :pCodigoEmpresa and Rec.CodigoEstab "
        "= :pCodigoEstab and Rec.CodigoOutEmp = :pCodigoOutEmp and Rec.CodigoImposto = :pCodigoImposto and "
        "Rec.VariacaoImposto = :pVariacaoImposto and Rec.CodigoImposto is not null and Rec.Compet = :pCompet and "
        "(Rec.GPSOrigem in (1, 3, 4, 7, 8)) ",
        valores);
  std::string r;
  TnClientDataSet& c = *curObsReceb;
  for (c.First(); !c.Eof(); c.Next()) {
    // Null notes are left out, and the prefix is added only when something was found: notes 10 and
    // 11 give "NF: 10,11", and no note gives an empty text.
    if (c.Fields(0)->IsNull()) continue;
    r += (r.empty() ? "" : ",") + Trim(c.Fields(0)->AsString());
  }
  return r.empty() ? r : "NF: " + r;
}

// Appends one total per row of curReceb, without searching for an existing one as the types 3 and
// 11 do; curReceb must already be loaded.
void TnMoxDPGerarDebitoGPSEmpresa::ProcessarDadosRecebimentoRetencao() {
  TnClientDataSet& t = *cdsTotal;
  TnClientDataSet& r = *curReceb;
  for (r.First(); !r.Eof(); r.Next()) {
    const int outEmp = r.FieldByName("CodigoOutEmp")->IsNull() ? 0 : Int(r, "CodigoOutEmp");
    const int imposto = Int(r, "CodigoImposto"), variacao = Int(r, "VariacaoImposto");
    t.Append();
    t.FieldByName("CodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
    t.FieldByName("CodigoEstab")->SetAsInteger(FCodigoEstab);
    t.FieldByName("DataInicial")->SetAsDateTime(FDataIni);
    t.FieldByName("DataFinal")->SetAsDateTime(FDataFim);
    t.FieldByName("ClassifOrgan")->SetAsString("");
    t.FieldByName("CodigoOutEmp")->SetAsInteger(outEmp);
    t.FieldByName("TipoGPS")->SetAsInteger(4);
    t.FieldByName("ValorSegurado")->SetAsFloat(0);
    // Senar is taken out of the company's part and booked to the other entities instead. With
    // RetencGPS 110, Senar 10 and VALORSAT 5, the company gets 105 and the other entities 10.
    t.FieldByName("ValorEmpresa")->SetAsFloat(Val(r, "RetencGPS") - Val(r, "Senar") + Val(r, "VALORSAT"));
    t.FieldByName("ValorTerceiro")->SetAsFloat(Val(r, "Senar"));
    if (!r.FieldByName("NotaFiscal")->IsNull()) t.FieldByName("NotaFiscal")->SetAsString(Texto(r, "NotaFiscal"));
    if (!r.FieldByName("Serie")->IsNull()) t.FieldByName("Serie")->SetAsString(Texto(r, "Serie"));
    if (!r.FieldByName("DatarCto")->IsNull())
      t.FieldByName("DatarCto")->SetAsDateTime(r.FieldByName("DatarCto")->AsDateTime());
    t.FieldByName("Terceiros")->SetAsInteger(0);
    // ValorEmpresa and ValorTerceiro were set above and are kept; the remaining amounts become 0
    // so that ValidarPodeGravar can add them up.
    ZerarTotalNovo(t, imposto, variacao);
    t.FieldByName("Observacao")
        ->SetAsString(MontarObservacaoNotasRecebimento(FCodigoEmpresa, FCodigoEstab, outEmp, imposto, variacao, FDataIni));
    if (ValidarPodeGravar())
      t.Post();
    else
      t.Cancel();
  }
}

// --- exclusion of the open debits of an earlier run -------------------------------

void TnMoxDPGerarDebitoGPSEmpresa::ExcluirDebito() {
  // Goes through the open debits of the period one by one, since each has dependents to release
  // before its row may go: uses of compensations, compensations under its key, earlier debits it
  // gathered and undue credits linked to it.
  TnMoxDPGerarDebitoGPS::ExcluirDebito();
  const std::string tabela = GetTabelaDebito();
  const std::string chaveCol = GetCampoChaveDebito();
  const std::string chaveOrigem = GetChaveOrigemCtr();
  std::string filtro;
  // An empty list leaves the filter blank and so takes in the debits of every type. With type 9 or
  // 10 in the list, the filter also limits the selection to the debit key recorded on the payroll
  // rows with a process.
  if (!FTipoGPS.empty()) {
    filtro = FilterInterval("TIPOGPS", FTipoGPS, tiNumeric, 0, true);
    if (TemLista(FTipoGPS, 9) || TemLista(FTipoGPS, 10)) filtro += FiltroChaveDebitoComProcesso();
  }
  const Variant inicio = Variant::FromDate(DateOf(FDataIni));
  auto debitos = ExecutarSQL(
      " select CODIGOEMPRESA ," + chaveCol + " ,CHAVEACUM ,CODIGOIMPOSTO ,VARIACAOIMPOSTO ,VALORINDEVIDO ,TIPOGPS from " +
          tabela +
          " where SITUACAODEBITO = 1 and CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and "
          "DATALCTOCTR between :pDataInicial and :pDataFinal and CHAVEORIGEM = :pChaveOrigem " +
          filtro,
      VarArrayOf({FCodigoEmpresa, FCodigoEstab, inicio, Variant::FromDate(DateOf(FDataFim)), chaveOrigem}));
  TnClientDataSet& d = *debitos;
  for (d.First(); !d.Eof(); d.Next()) {
    const int tipo = Int(d, "TIPOGPS");
    // This text, in the form company|establishment|dd/mm/yyyy|type|tax code|variation, is compared
    // with CHAVEORIGEM in INSSCOMPDET and INSSCOMP. For type 3 and code 2607 it ends in
    // "|3|2607|1" with variation 1. A change of order or date format would stop it from matching
    // the rows already stored.
    const std::string k = IntToStr(FCodigoEmpresa) + "|" + IntToStr(FCodigoEstab) + "|" +
                          FormatDateTime("dd/mm/yyyy", FDataIni) + "|" + IntToStr(tipo) + "|" +
                          IntToStr(Int(d, "CODIGOIMPOSTO")) + "|" + IntToStr(Int(d, "VARIACAOIMPOSTO"));
    // The compensations the debit used are open again; their uses go.
    const Variant chaveDet = VarArrayOf({FCodigoEmpresa, FCodigoEstab, inicio, tipo, k});
    // Read before the delete below, because these rows are what tells which compensations have to
    // be updated.
    auto det = ExecutarSQL(
        "select CODIGOEMPRESA ,CodigoINSSComp ,CODIGOESTAB ,COMPETCOMP ,TIPOGPS from INSSCOMPDET where "
        "CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and COMPETCOMP = :pCompet and TIPOGPS = "
        ":pTipoGPS and CHAVEORIGEM = :pChave",
        chaveDet);
    for (det->First(); !det->Eof(); det->Next())
      ExecutarSQLDireto("INSSCompUpd", VarArrayOf({0, Int(*det, "CODIGOEMPRESA"),
                                                   Variant(det->FieldByName("CODIGOINSSCOMP")->AsLargeInt())}));
    if (!det->IsEmpty())
      ExecutarSQLDireto(
          "delete from INSSCOMPDET where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and "
          "COMPETCOMP = :pCompet and TIPOGPS = :pTipoGPS and CHAVEORIGEM = :pChave",
          chaveDet);
    // Besides the uses, the compensations recorded with this debit's key as their origin are
    // removed, so a new run can generate them again without doubling them.
    ExecutarSQLDireto(" delete from INSSCOMP where CHAVEORIGEM = :pChaveOrigem ", Variant(k));
    // The name of the key column comes from GetCampoChaveDebito, so the key is read by its
    // position; it must remain the second column of the select.
    const std::string chave = Trim(d.Fields(1)->AsString());
    // A debit without CHAVEACUM was not gathered by another one and may itself have gathered
    // earlier debits. Those from before the period lose the link and become eligible for
    // AbrirDebitoAcum again.
    if (Texto(d, "CHAVEACUM").empty()) {
      ExecutarSQLDireto(" update " + tabela +
                            " set CHAVEACUM = null where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = "
                            ":pCodigoEstab and CHAVEACUM = :pChaveAcum and DATALCTOCTR < :pDataLctoCtr ",
                        VarArrayOf({FCodigoEmpresa, FCodigoEstab, chave, inicio}));
      // Only a debit with an undue value can have used credits of the month before; this unlinks
      // them so that they can be used again.
      if (Val(d, "VALORINDEVIDO") > 0) AtualizarChaveDebitoGPS(Int(d, "CODIGOIMPOSTO"), Int(d, "VARIACAOIMPOSTO"));
    }
    // The delete repeats the open situation, so a debit settled since the select is not removed.
    // Any count other than one row stops the run with an error instead of going on with the debit
    // still in place. A key that is not a number is read as 0.
    if (ExecutarSQLDireto("delete from " + tabela + " where " + chaveCol + " = :pChave and SITUACAODEBITO = 1",
                          Variant(StrToInt64Def(chave, 0))) != 1)
      throw Exception("Não foi possível excluir o débito " + chave + " da empresa " + IntToStr(FCodigoEmpresa) + ".");
  }

  // Small debits of the other types whose gathering debit is gone.
  std::string p = FTipoGPS.empty() ? std::string() : FilterInterval("DG.TIPOGPS", FTipoGPS, tiNumeric, 0, false);
  if (!p.empty()) p = " and not " + p;
  const std::string emp = ValorParaSQL(Variant(FCodigoEmpresa)), est = ValorParaSQL(Variant(FCodigoEstab)),
                    ini = ValorParaSQL(inicio), fim = ValorParaSQL(Variant::FromDate(DateOf(FDataFim)));
  // Unlinks open debits of the period below the minimum when no debit of the same company,
  // establishment and period has the key they point to. The key is cast to text because CHAVEACUM
  // is compared as text.
  ExecutarSQLDireto(
      "update DEBITOGPS DG  set CHAVEACUM = null  where DG.SITUACAODEBITO = 1  and DG.CHAVEACUM is not null  and "
      "DG.CODIGOEMPRESA = " +
      emp + " and DG.CODIGOESTAB = " + est + " and DG.DATALCTOCTR between " + ini + " and " + fim +
      " and DG.CHAVEORIGEM = " + ValorParaSQL(Variant(chaveOrigem)) +
      " and DG.VALORDEBITO < " + ValorParaSQL(Variant(PegarValorMinimoRecolhimento(FDataFim))) +
      " and not exists (select 1  from DEBITOGPS D1  where DG.CHAVEACUM = CAST(D1.CHAVEDEBITOGPS AS VARCHAR(15))  "
      "and D1.CODIGOEMPRESA = " +
      emp + " and D1.CODIGOESTAB = " + est + " and D1.DATALCTOCTR between " + ini + " and " + fim + ")" + p);
}
