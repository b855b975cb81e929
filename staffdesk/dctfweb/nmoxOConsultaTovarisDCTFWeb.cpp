// The payroll's own amounts of every S-5011 category line (the T columns):
// the INSS summaries of the calculated periods with and without the
// company's judicial processes, and the FPAS rates of the other entities.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialMox.h"
#include "staffdesk/dctfweb/nmoxFuncaoDCTFWeb.h"
#include "staffdesk/dctfweb/nmoxOConsultaDCTFWeb.h"
#include "staffdesk/dctfweb/nmoxSqlDCTFWeb.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"

namespace {

// A linear search that answers false for an empty list. The code lists in this unit are short, so
// each call simply walks its list.
bool Em(int v, std::initializer_list<int> l) {
  for (int x : l)
    if (x == v) return true;
  return false;
}

double F(const pl::MapField& f) { return f->AsFloat(); }
int I(const pl::MapField& f) { return pl::VarToIntDef(f->AsVariant(), 0); }
// Codes arrive as text and are compared as numbers. A blank or non-numeric code becomes 0, which
// lies outside the code ranges tested in the sums below, so such a row adds nothing.
int Codigo(const pl::MapField& f) { return pl::StrToIntDef(pl::Trim(f->AsString()), 0); }
// Fifth and sixth characters of a code (its 13th-salary suffix).
std::string Sufixo(int codigo) {
  // Code 108221 gives "21" and 108201 gives "01". A code shorter than six digits gives an empty
  // suffix, so two short codes compare as equal.
  const std::string t = std::to_string(codigo);
  return t.size() >= 6 ? t.substr(4, 2) : std::string();
}

// Restricts a cursor to the keys and lifts the restriction on the way out.
class TFaixa {
 public:
  // The same values serve as both ends of the range, so the cursor shows just the rows whose
  // leading index fields equal them. The values must follow the field order of the index active on
  // the cursor, and may stop short of its last fields. The cursor is left on the first row, which
  // is why the loops using this class start without a First of their own.
  TFaixa(pl::TnClientDataSet& ds, const std::vector<pl::Variant>& chave) : ds_(ds) {
    ds_.SetRange(chave, chave);
    ds_.First();
  }
  // The cursors are members shared by all the calculations. A range left behind would hide rows
  // from the next category, so it ends with the scope, on early returns and exceptions too.
  ~TFaixa() { ds_.CancelRange(); }
  // A copy would lift the range when it died, while the original was still reading through it.
  TFaixa(const TFaixa&) = delete;
  TFaixa& operator=(const TFaixa&) = delete;

 private:
  pl::TnClientDataSet& ds_;
};

// The field order is a contract with the lookups: the ranges pass the first three or four values,
// and the FindKey in CalcularValoresEmpresa passes all seven. Change the order here and those key
// lists must change with it.
const char* const kIndiceResumo =
    "CODIGOEMPRESA;COMPET;CODIGOLOTACAO;TPCR;CATEGORIAESOCIALAGRUPADO;CATEGESOCIAL;GRUPOOBRA";

// Entity rates of the FPAS table under the first four digits of their codes.
const char* const kEntidades[][2] = {{"SALARIOEDUCACAO", "1170"}, {"INCRA", "1176"},   {"SENAI", "1181"},
                                      {"SESI", "1184"},            {"SENAC", "1191"},   {"SESC", "1196"},
                                      {"SEBRAE", "1200"},          {"DPC", "1205"},     {"FUNDOAEROVIARIO", "1209"},
                                      {"SENAR", "1213"},           {"SEST", "1218"},    {"SENAT", "1221"},
                                      {"SESCOOP", "1225"}};

}  // namespace

void TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb::MapearCampos() {
  FMap = &FClientDataSet->Map<TMapCategoriaeSocial>();
}

// The base step comes first, then the three cursors that PopularDados reads. No row is calculated
// here, so all of them must be loaded before PopularDados runs.
void TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb::CarregarDados() {
  TnmoxOConsultaDCTFWeb::CarregarDados();
  CarregarResumoINSS();
  CarregarTabelaFPAS();
  CarregarResumoINSSProcesso();
}

namespace {
// Both summaries get the same dates, cut to whole days, and the same kind of period. They differ
// just in pComProcesso, which is bound as text.
pl::TParams ParamsResumo(const TParamsDCTFweb& p, int comProcesso) {
  pl::TParams r;
  r.Add("pDataFinal").SetValue(pl::Variant::FromDate(pl::DateOf(p.DataFinal)));
  r.Add("pDataInicial").SetValue(pl::Variant::FromDate(pl::DateOf(p.DataInicial)));
  r.Add("pEscrituracao").SetValue(static_cast<int>(p.IndApuracao));
  r.Add("pComProcesso").SetValue(std::to_string(comProcesso));
  return r;
}
}  // namespace

// The SQL is a template with two marker lines, one for employees and one for third parties. Each
// marker is replaced by the company filter plus the contract filter, written with the column
// aliases of its own part of the query.
void TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb::CarregarResumoINSS() {
  std::string sql = TnmoxSqlDCTFWeb::SqlResumoINSSAgrupadoFuncionario();
  sql = pl::StringReplace(sql, TnmoxSqlDCTFWeb::kLinhaEmpresa,
                          FiltroEmpresa("E.CodigoEmpresa") +
                              Filtro("FC.CodigoFunccontr", FParamsDCTFweb.ContratoFuncionarios),
                          pl::rfReplaceAll | pl::rfIgnoreCase);
  sql = pl::StringReplace(sql, TnmoxSqlDCTFWeb::kLinhaEmpresaTerceiro,
                          FiltroEmpresa("Tpgto.CODIGOEMPRESA") +
                              Filtro("TPGTO.CODIGOTERC", FParamsDCTFweb.ContratoTerceiros),
                          pl::rfReplaceAll | pl::rfIgnoreCase);
  // This cursor is loaded with pComProcesso 1 and FCurDadoINSSProc with 0. The calculations take
  // the suspended amount as the second minus the first, so the two values must not be swapped.
  FCurDado = pl::ExecutarSQL(sql, ParamsResumo(FParamsDCTFweb, 1));
  FCurDado->SetIndexFieldNames(kIndiceResumo);
  FMapDado = &FCurDado->Map<TMapDadoINSSAgrupadoTovaris>();
  // The insured categories are looked up by company, period and code without the lotação, which
  // the index of FCurDado cannot serve as a prefix. The copy carries its own index, so neither
  // lookup disturbs the order or range of the other.
  FCloneCurDadoContrib = pl::CopyDataCDS(*FCurDado);
  FCloneCurDadoContrib->SetIndexFieldNames("CODIGOEMPRESA;COMPET;TPCR");
  FMapContribSeg = &FCloneCurDadoContrib->Map<TMapDadoINSSAgrupadoTovaris>();
}

// Gives the rows compared with those of FCurDado. It shares that cursor's index, so a key built
// from a row there finds its counterpart here. The employee marker is the one replaced in this
// template.
void TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb::CarregarResumoINSSProcesso() {
  std::string sql = TnmoxSqlDCTFWeb::SqlResumoINSSAgrupadoFuncionarioProcesso();
  sql = pl::StringReplace(sql, TnmoxSqlDCTFWeb::kLinhaEmpresa,
                          FiltroEmpresa("E.CodigoEmpresa") +
                              Filtro("FC.CodigoFunccontr", FParamsDCTFweb.ContratoFuncionarios),
                          pl::rfReplaceAll | pl::rfIgnoreCase);
  FCurDadoINSSProc = pl::ExecutarSQL(sql, ParamsResumo(FParamsDCTFweb, 0));
  FCurDadoINSSProc->SetIndexFieldNames(kIndiceResumo);
  FMapProc = &FCurDadoINSSProc->Map<TMapDadoINSSAgrupadoTovaris>();
}

// Loads one rate row per FPAS code and type: the latest whose start date is not after the
// beginning of the period. With rows starting in January 2019 and January 2021, a period beginning
// in May 2020 uses the 2019 row.
void TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb::CarregarTabelaFPAS() {
  std::string colunas, total;
  for (const auto& e : kEntidades) {
    // Each entity adds a column such as ", T.INCRA AS C1176", whose alias PegarAliquotaTerceiros
    // rebuilds from the revenue code. COALESCE keeps one empty rate from turning the whole total
    // into NULL.
    colunas += std::string(", T.") + e[0] + " AS C" + e[1];
    total += std::string(total.empty() ? "" : " + ") + "COALESCE(T." + e[0] + ", 0)";
  }
  const std::string sql =
      "SELECT T.CODIGOFPAS, T.TIPOFPAS, T.PREVSOCIAL, T.GILRAT AS C1646" + colunas + ", CAST(" + total +
      " AS NUMERIC(18,4)) AS TOTAL FROM TABELAALIQUOTACODIGOFPAS T WHERE T.DATAINICIAL = (SELECT MAX(T2.DATAINICIAL)"
      " FROM TABELAALIQUOTACODIGOFPAS T2 WHERE T2.CODIGOFPAS = T.CODIGOFPAS AND T2.TIPOFPAS = T.TIPOFPAS"
      " AND T2.DATAINICIAL <= " + pl::DataParaSQL(pl::DateOf(FParamsDCTFweb.DataInicial)) +
      ") ORDER BY T.CODIGOFPAS, T.TIPOFPAS";
  FCurTabelaFPAs = pl::ExecutarSQL(sql);
  FCurTabelaFPAs->SetIndexFieldNames("CODIGOFPAS;TIPOFPAS");
}

// Walks the rows already present in FClientDataSet, works out the payroll's amounts for each and
// writes them to the T columns. The calculations read the company, period, lotação and FPAS
// through FMap, so they depend on the row this loop stands on.
void TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb::PopularDados() {
  TnmoxOConsultaDCTFWeb::PopularDados();
  pl::TnClientDataSet& o = *FClientDataSet;
  TMapCategoriaeSocial& m = *FMap;
  for (o.First(); !o.Eof(); o.Next()) {
    const int codigo = Codigo(m.CategeSocial);
    const int grupo = FuncaoDCTFWeb->PegarGrupoSeguradoTovaris(codigo);
    TRecordValoresCategoria v;
    // Group 3 goes to the other entities, group 2 to the company's share, and any other group is
    // treated as insured. For group 3 the suspended amount of the return decides whether the
    // process summary takes part in the result.
    if (grupo == 3)
      v = CalcularValoresTerceiros(codigo, F(m.VlrSuspensao) > 0);
    else if (grupo == 2)
      v = CalcularValoresEmpresa(codigo, grupo);
    else
      v = CalcularValoresSegurados(codigo);
    o.Edit();
    m.VlrOriginalT->SetAsFloat(v.VlrOriginal);
    m.VlrExclusaoT->SetAsFloat(v.VlrExclusao);
    m.VlrSuspensaoT->SetAsFloat(v.VlrSuspensao);
    m.VlrParcelamentoT->SetAsFloat(v.VlrParcelamento);
    m.VlrCompesacaoT->SetAsFloat(v.VlrCompesacao);
    m.VlrSalFamiliaT->SetAsFloat(v.VlrSalFamilia);
    m.VlrMaternidadeT->SetAsFloat(v.VlrMaternidade);
    m.VlrRetencaoT->SetAsFloat(v.VlrRetencao);
    m.VlrPagamentoT->SetAsFloat(v.VlrPagamento);
    // Runs after the T amounts are in the row and before the Post, so that it works on the new
    // values and its own changes are saved with them.
    CalcularSaldosCategoria(m);
    o.Post();
  }
}

// Sums by company, period and code. The lotação is not part of the key, so the result covers the
// whole company.
TRecordValoresCategoria TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb::CalcularValoresSegurados(int ACodigo) {
  TRecordValoresCategoria r;
  TMapCategoriaeSocial& m = *FMap;
  TFaixa faixa(*FCloneCurDadoContrib, {pl::Variant(I(m.CodigoEmpresa)), pl::Variant::FromDate(m.Compet->AsDateTime()),
                                       pl::Variant(std::to_string(ACodigo))});
  // Other codes leave with nothing added. The return comes after the range was set, and the
  // destructor of TFaixa lifts it.
  if (!Em(ACodigo, {108201, 108221, 109901, 109902, 108202, 108222, 108203, 108223, 108204, 108224})) return r;
  const TMapDadoINSSAgrupadoTovaris& s = *FMapContribSeg;
  for (pl::TnClientDataSet& c = *FCloneCurDadoContrib; !c.Eof(); c.Next()) {
    r.VlrOriginal += F(s.ValorInss) + F(s.ValorInss13);
    r.VlrSalFamilia += F(s.SalFamilia);
    r.VlrMaternidade += F(s.AuxilioMaternidade);
  }
  return r;
}

// Reads the summary rows of the category's company, period, lotação and code, pairs each with its
// row in the process summary, and lets the code decide which column feeds the amounts.
TRecordValoresCategoria TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb::CalcularValoresEmpresa(int ACodigo,
                                                                                            int AGrupo) {
  TRecordValoresCategoria r;
  TMapCategoriaeSocial& m = *FMap;
  pl::TnClientDataSet& c = *FCurDado;
  pl::TnClientDataSet& proc = *FCurDadoINSSProc;
  const TMapDadoINSSAgrupadoTovaris& d = *FMapDado;
  const TMapDadoINSSAgrupadoTovaris& p = *FMapProc;
  const std::string codigo = std::to_string(ACodigo);
  TFaixa faixa(c, {pl::Variant(I(m.CodigoEmpresa)), pl::Variant::FromDate(m.Compet->AsDateTime()),
                   pl::Variant(I(m.CodigoLotacao)), pl::Variant(codigo)});
  TnDadosOrganograma& org = *TnDadosOrganogramaSingleton::GetInstance();
  for (; !c.Eof(); c.Next()) {
    // The organisation data is a shared singleton that keeps its state between rows. Company,
    // establishment and classification are therefore set again for every row before the activity
    // is read.
    org.SetCodigoEmpresa(I(d.CodigoEmpresa));
    org.SetCodigoEstab(I(d.CodigoEstab));
    org.SetClassifOrgan(d.ClassifOrgan->AsString());
    org.AtividadeSimples = org.AtividadeSimplesCentr();
    // When Central gives 2, the classification moves to the one returned by ClassifOrganCentr and
    // the activity is read again, because the value read just before belonged to the former
    // classification.
    if (org.Central() == 2) {
      org.SetClassifOrgan(org.ClassifOrganCentr());
      org.AtividadeSimples = org.AtividadeSimplesCentr();
    }
    // The seven values follow kIndiceResumo, with AGrupo in the place of the grouped category. A
    // hit also positions the process cursor, so the fields of p belong to this row's counterpart
    // just when achou is true.
    const bool achou = proc.FindKey({pl::Variant(I(d.CodigoEmpresa)), pl::Variant::FromDate(d.Compet->AsDateTime()),
                                     pl::Variant(I(d.CodigoLotacao)), pl::Variant(codigo), pl::Variant(AGrupo),
                                     d.CategeSocial->AsVariant(), d.GrupoObra->AsVariant()});
    const bool simples3 = pl::Trim(org.AtividadeSimples) == "3";
    // The accepted codes depend on the activity: 113803 counts with activity 3 and 113801 with any
    // other value, while 113822 is in both lists.
    const bool cpp = simples3 ? Em(ACodigo, {113803, 113805, 113806, 113807, 113822, 113823, 113827})
                              : Em(ACodigo, {113801, 113821, 113804, 113802, 113822});
    const bool rat = simples3 ? Em(ACodigo, {164602, 164622}) : Em(ACodigo, {164601, 164621});
    if (cpp) {
      double x = F(d.INSSparteEmp);
      double y = achou ? F(p.INSSparteEmp) : 0;
      // Rows of this kind have their amount recalculated by the company's option. Both sides go
      // through the same calculation, so their difference compares like with like.
      if (I(d.TipoCadastro) == 2) {
        x = CalcularINSSPorOpcaoEmpresa(I(d.CodigoEmpresa), I(d.CodigoEstab), I(d.CodigoOutEmp),
                                        d.Compet->AsDateTime(), d.ClassifOrgan->AsString(), x);
        if (achou)
          y = CalcularINSSPorOpcaoEmpresa(I(p.CodigoEmpresa), I(p.CodigoEstab), I(p.CodigoOutEmp),
                                          p.Compet->AsDateTime(), p.ClassifOrgan->AsString(), y);
      }
      // The original amount includes the suspended part. With x = 1000.00 and y = 1250.00, the
      // original grows by 1250.00 and the suspension by 250.00; without a counterpart the original
      // grows by x alone. Cents are truncated row by row, not on the final sum.
      if (achou) {
        r.VlrOriginal += pl::TruncateValor(x + (y - x), 2);
        r.VlrSuspensao += pl::TruncateValor(y - x, 2);
      } else {
        r.VlrOriginal += pl::TruncateValor(x, 2);
      }
    } else if (rat) {
      r.VlrOriginal += F(d.RatFap);
      if (achou) r.VlrSuspensao += F(p.RatFap) - F(d.RatFap);
    } else if (ACodigo == 165601 || ACodigo == 165621) {
      r.VlrOriginal += F(d.PercPrevSocial);
      r.VlrSuspensao += F(d.PercPrevSocialRET);
    } else if (codigo.find("1141") != std::string::npos) {
      r.VlrOriginal += F(d.AcresSat);
    }
  }
  return r;
}

// Chooses between sharing a joint amount by rate and reading an entity's own columns. The share
// needs a total rate above zero, since it divides by it; a missing FPAS row gives no rate and so
// leads to the direct sums.
TRecordValoresCategoria TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb::CalcularValoresTerceiros(int ACodigo,
                                                                                              bool ATemSuspensao) {
  const TRecordAliquotaTerceiros a = PegarAliquotaTerceiros(ACodigo);
  if (a.AliquotaTotal > 0 && !Em(ACodigo, {121306, 121802, 122102, 164603})) {
    return CalcularValoresTerceirosProporcionais(ACodigo, a, ATemSuspensao);
  }
  return CalcularValoresTerceirosDiretos(ACodigo);
}

// Codes 121306 and 121323 return cleared rates at once, which sends them to the direct sums. So
// does an FPAS code and type without a row in the table.
TRecordAliquotaTerceiros TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb::PegarAliquotaTerceiros(int ACodigo) {
  TRecordAliquotaTerceiros r;
  r.Limpar();
  if (ACodigo == 121306 || ACodigo == 121323) return r;
  TMapCategoriaeSocial& m = *FMap;
  const int tipo = pl::eSocialMox().PegarCFGEmpresa(I(m.CodigoEmpresa), true).UtilizaFPASTipo1 ? 1 : 0;
  if (!FCurTabelaFPAs->FindKey({pl::Variant(I(m.FPAs)), pl::Variant(tipo)})) return r;
  // The first four digits pick the entity: 117001 gives "1170" and reads column C1170. A code of
  // no listed entity keeps the cleared rate but still gets the total.
  const std::string prefixo = std::to_string(ACodigo).substr(0, 4);
  for (const auto& e : kEntidades)
    if (prefixo == e[1]) r.AliquotaEntidade = FCurTabelaFPAs->FieldByName(std::string("C") + e[1])->AsFloat();
  r.AliquotaTotal = FCurTabelaFPAs->FieldByName("TOTAL")->AsFloat();
  return r;
}

// INSSParteterc holds one amount for the entities together. The method adds it up over the lotação
// in both summaries and takes this entity's share by its rate.
TRecordValoresCategoria TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb::CalcularValoresTerceirosProporcionais(
    int ACodigo, const TRecordAliquotaTerceiros& aliq, bool ATemSuspensao) {
  TMapCategoriaeSocial& m = *FMap;
  const std::string sufixo = Sufixo(ACodigo);
  const std::vector<pl::Variant> chave{pl::Variant(I(m.CodigoEmpresa)), pl::Variant::FromDate(m.Compet->AsDateTime()),
                                       pl::Variant(I(m.CodigoLotacao))};
  double a = 0, b = 0;
  {
    TFaixa faixa(*FCurDado, chave);
    const TMapDadoINSSAgrupadoTovaris& d = *FMapDado;
    for (pl::TnClientDataSet& c = *FCurDado; !c.Eof(); c.Next()) {
      const int cod = Codigo(d.TPCR);
      // The suffix keeps the regular and 13th-salary amounts apart: for 117001 the suffix "01"
      // lets 108201 in and keeps 108221 out.
      if (Sufixo(cod) != sufixo) continue;
      const int categ = I(d.CategeSocial);
      // Categories 701, 711 and 712 stay out of the share; the direct sums read them for 121802
      // and 122102. Category 102 is also taken from the second code range, and as the ranges do
      // not overlap, no row counts twice.
      if (cod >= 108201 && cod <= 109902 && !Em(categ, {701, 711, 712})) a += F(d.INSSParteterc);
      if (cod >= 117001 && cod <= 117621 && categ == 102) a += F(d.INSSParteterc);
    }
  }
  {
    TFaixa faixa(*FCurDadoINSSProc, chave);
    const TMapDadoINSSAgrupadoTovaris& p = *FMapProc;
    for (pl::TnClientDataSet& c = *FCurDadoINSSProc; !c.Eof(); c.Next()) {
      const int cod = Codigo(p.TPCR);
      if (cod >= 108201 && cod <= 109902 && Sufixo(cod) == sufixo && !Em(I(p.CategeSocial), {701, 711, 712}))
        b += F(p.INSSParteterc);
    }
  }
  // With 100.01 collected, a total rate of 5 and an entity rate of 2.5, the share is 50.005,
  // truncated to 50.00. Truncating both sides first keeps their difference in whole cents.
  a = pl::TruncateValor(pl::Dividir(a, aliq.AliquotaTotal) * aliq.AliquotaEntidade, 2);
  b = pl::TruncateValor(pl::Dividir(b, aliq.AliquotaTotal) * aliq.AliquotaEntidade, 2);
  TRecordValoresCategoria r;
  // With a = 200.00 and b = 260.00, the suspension is 60.00 and the original 260.00. Without a
  // suspension in the return, b is ignored and the original is 200.00.
  if (ATemSuspensao) {
    r.VlrSuspensao = b - a;
    r.VlrOriginal = a + r.VlrSuspensao;
  } else {
    r.VlrOriginal = a;
  }
  return r;
}

// Serves the codes whose amounts have columns of their own, so no rate is applied. Each amount is
// read beside its suspended part in the same row, and the process summary is not needed.
TRecordValoresCategoria TnmoxOConsultaCategoriaeSocialTovarisDCTFWeb::CalcularValoresTerceirosDiretos(int ACodigo) {
  TRecordValoresCategoria r;
  TMapCategoriaeSocial& m = *FMap;
  TFaixa faixa(*FCurDado, {pl::Variant(I(m.CodigoEmpresa)), pl::Variant::FromDate(m.Compet->AsDateTime()),
                           pl::Variant(I(m.CodigoLotacao))});
  const TMapDadoINSSAgrupadoTovaris& d = *FMapDado;
  for (pl::TnClientDataSet& c = *FCurDado; !c.Eof(); c.Next()) {
    const int cod = Codigo(d.TPCR);
    const bool transportador = Em(I(d.CategeSocial), {701, 711, 712});
    if (cod >= 108201 && cod <= 109902) {
      if (ACodigo == 164603) {
        r.VlrOriginal += F(d.ValorRAT);
        r.VlrSuspensao += F(d.ValorRATREt);
      } else if (ACodigo == 121306) {
        r.VlrOriginal += F(d.ValorSenar);
        r.VlrSuspensao += F(d.ValorSenarRET);
      } else if (ACodigo == 121802 && transportador) {
        r.VlrOriginal += F(d.ValorSEST);
        r.VlrSuspensao += F(d.ValorSESTRet);
      } else if (ACodigo == 122102 && transportador) {
        r.VlrOriginal += F(d.ValorSENAT);
        r.VlrSuspensao += F(d.ValorSENATRet);
      }
    }
  }
  // The first loop left the cursor at its end. The range is still active, so this goes back to the
  // first row of the lotação, not of the whole cursor.
  FCurDado->First();
  for (pl::TnClientDataSet& c = *FCurDado; !c.Eof(); c.Next()) {
    const int cod = Codigo(d.TPCR);
    if (cod >= 108221 && cod <= 109922) {
      if (ACodigo == 164621) {
        r.VlrOriginal += F(d.ValorRAT);
        r.VlrSuspensao += F(d.ValorRATREt);
      } else if (ACodigo == 121323) {
        r.VlrOriginal += F(d.ValorSenar);
        r.VlrSuspensao += F(d.ValorSenarRET);
      }
    }
  }
  return r;
}
