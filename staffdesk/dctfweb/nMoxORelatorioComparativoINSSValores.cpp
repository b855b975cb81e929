// The eSocial value steps of the INSS comparison: S-5001 values merged into
// the result rows by worker, reference month and 13th-salary flag.
#include <map>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/dctfweb/nMoxSQLRelatorioComparativoImpostosESocial.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/shared-rules/nMoxCalculoINSSReceita.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/dctfweb/nMoxORelatorioComparativoeSocial.h"

namespace {
double Valor(pl::TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsFloat(); }
void Por(pl::TnClientDataSet& ds, const char* campo, double v) { ds.FieldByName(campo)->SetAsFloat(v); }
// Builds a search key whose order (company, establishment, CPF, reference date, then IND13 if
// asked for) must be that of the index being searched. DateOf removes the time so that equal days
// compare equal. LocalizarLinhaTovaris relies on the date being element 3.
std::vector<pl::Variant> Chave(pl::TnClientDataSet& r, bool comInd13) {
  std::vector<pl::Variant> k = {r.FieldByName("CODIGOEMPRESA")->Value(), r.FieldByName("CODIGOESTAB")->Value(),
                                r.FieldByName("CPFFUNC")->Value(),
                                pl::Variant::FromDate(pl::DateOf(r.FieldByName("COMPETREF")->AsDateTime()))};
  if (comInd13) k.push_back(pl::Variant(r.FieldByName("IND13")->AsInteger()));
  return k;
}
}  // namespace

// Copies the worker's contract, name and category into the row being written, so res must already
// be in an insert or edit state. FcdsINSSContratos keeps one row per CPF, which saves searching
// the people cursor again for the worker's other months.
void TnMoxORelatorioComparativoINSSESocial::PreencherContrato(pl::TnClientDataSet& res) {
  if (!FcdsINSSContratos) {
    FcdsINSSContratos = std::make_unique<pl::TnClientDataSet>();
    FcdsINSSContratos->AddField("CPFFUNC", pl::ftString, 14);
    FcdsINSSContratos->AddField("CODIGOFUNCCONTR", pl::ftInteger, 0);
    FcdsINSSContratos->AddField("NOMEFUNC", pl::ftString, 70);
    FcdsINSSContratos->AddField("CATEGESOCIAL", pl::ftInteger, 0);
    FcdsINSSContratos->CreateDataSet();
    FcdsINSSContratos->SetnLogChanges(false);
    FcdsINSSContratos->SetIndexFieldNames("CPFFUNC");
  }
  pl::TnClientDataSet& cache = *FcdsINSSContratos;
  const std::string cpf = res.FieldByName("CPFFUNC")->AsString();
  if (!cache.FindKey({pl::Variant(cpf)})) {
    cache.Append();
    cache.FieldByName("CPFFUNC")->SetAsString(cpf);
    if (FCursorPessoas && FCursorPessoas->FindKey({res.FieldByName("CODIGOEMPRESA")->Value(), pl::Variant(cpf)})) {
      // The category is converted before the other cached fields are filled. On failure the
      // pending rows of both datasets are cancelled, and the bare throw passes on the same
      // exception.
      const int categoria = [&] {
        try {
          return pl::StrToInt(pl::Trim(FCursorPessoas->FieldByName("CATEGESOCIAL")->AsString()));
        } catch (...) {
          cache.Cancel();
          res.Cancel();
          throw;
        }
      }();
      cache.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(FCursorPessoas->FieldByName("CODIGO")->AsInteger());
      cache.FieldByName("NOMEFUNC")->SetAsString(FCursorPessoas->FieldByName("NOME")->AsString());
      // The category is stored as text; one that is not a number ends the run
      // and leaves no half-written row.
      cache.FieldByName("CATEGESOCIAL")->SetAsInteger(categoria);
    }
    // Posted also when the person was not found, so a miss is remembered and the same CPF is not
    // searched again.
    cache.Post();
  }
  res.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(cache.FieldByName("CODIGOFUNCCONTR")->AsInteger());
  res.FieldByName("NOMEFUNC")->SetAsString(cache.FieldByName("NOMEFUNC")->AsString());
  res.FieldByName("CATEGESOCIAL")->SetAsInteger(cache.FieldByName("CATEGESOCIAL")->AsInteger());
}

// Gives 0 when there is no transaction, 2 when its ORIGEMDADO is 4 and 1 for other origins. The
// row supplies only the company and the CPF; the month and the indicator are those of the run, so
// a row of an earlier month still gets the state of the run's month.
int TnMoxORelatorioComparativoINSSESocial::Processado(pl::TnClientDataSet& r) {
  if (!FCursorTransacoes ||
      !FCursorTransacoes->FindKey({r.FieldByName("CODIGOEMPRESA")->Value(), r.FieldByName("CPFFUNC")->Value(),
                                   pl::Variant::FromDate(pl::StartOfTheMonth(FParamCompet)),
                                   pl::Variant(FParamIndApuracao)}))
    return 0;
  return FCursorTransacoes->FieldByName("ORIGEMDADO")->AsInteger() == 4 ? 2 : 1;
}

// Leaves res open for writing on the row of this key, and the caller must post it. A row already
// created by the payroll steps is reused with its values kept, which is how payroll and eSocial
// amounts meet in one row.
void TnMoxORelatorioComparativoINSSESocial::LocalizarLinhaeSocial(pl::TnClientDataSet& res, pl::TnClientDataSet& r) {
  if (res.FindKey(Chave(r, true))) {
    res.Edit();
    return;
  }
  res.Append();
  for (const char* c : {"CODIGOEMPRESA", "CODIGOESTAB", "CPFFUNC", "IND13"})
    res.FieldByName(c)->SetValue(r.FieldByName(c)->Value());
  // Stored without the time, as in Chave, so that the next search for this key finds the row.
  res.FieldByName("COMPETREF")->SetValue(pl::Variant::FromDate(pl::DateOf(r.FieldByName("COMPETREF")->AsDateTime())));
  res.FieldByName("PROCESSADO")->SetAsInteger(Processado(r));
  // The callers add to these fields, so a new row starts them at zero.
  for (const char* c : {"BASEEMPRESAESOCIAL", "VALORINSSESOCIAL", "VALOREMPRESAESOCIAL"}) Por(res, c, 0);
  PreencherContrato(res);
}

namespace {
// The lotação of the return must be a whole number; another ends the run.
int Lotacao(pl::TnClientDataSet& r) { return pl::StrToInt(pl::Trim(r.FieldByName("CODLOTACAO")->AsString())); }
}  // namespace

// These fields are overwritten, not accumulated: when several cursor rows share a key, the last
// one read stays.
void TnMoxORelatorioComparativoINSSESocial::CopiarIndicadores(pl::TnClientDataSet& res, pl::TnClientDataSet& r) {
  res.FieldByName("CODIGOLOTACAO")->SetAsInteger(Lotacao(r));
  for (const char* c : {"INDAPURACAO", "INDRETIF", "INDSIMPLES"})
    res.FieldByName(c)->SetValue(r.FieldByName(c)->Value());
}

// Adds the rows of the complementary periods to the results. The type of the value decides,
// through the three rule functions, how much goes to the base, the employer and the insured
// totals.
void TnMoxORelatorioComparativoINSSESocial::ProcessareSocialDissidio(pl::TnClientDataSet& res,
                                                                    pl::TnClientDataSet& cur) {
  const pl::TDateTime compet = pl::StartOfTheMonth(FParamCompet);
  for (cur.First(); !cur.Eof(); cur.Next()) {
    const TnTipoValor tipo = TipoValorDoCodigo(cur.FieldByName("TPVALOR")->AsInteger());
    // Called for its check alone. A lotação that is not a whole number raises here, before res has
    // an open row.
    Lotacao(cur);
    LocalizarLinhaeSocial(res, cur);
    CopiarIndicadores(res, cur);
    const double valor = Valor(cur, "VALOR");
    const double base = Valor(res, "BASEEMPRESAESOCIAL") + BaseEmpresaDoTipo(tipo, valor);
    const double empresa = Valor(res, "VALOREMPRESAESOCIAL") + AdicionalAposentadoriaDoTipo(tipo, valor);
    const double segurado =
        Valor(res, "VALORINSSESOCIAL") +
        ValorSegurado(tipo, res.FieldByName("TEMFOLHADIFERENCA")->AsInteger() == 1,
                      pl::DateOf(res.FieldByName("COMPETREF")->AsDateTime()) == compet,
                      res.FieldByName("IND13")->AsInteger() == 0, valor, Valor(cur, "VRCPSEG"));
    // The running total is truncated after each addition, not just at the end, so moving the
    // truncation could change the result.
    Por(res, "BASEEMPRESAESOCIAL", TruncarValor(base));
    Por(res, "VALOREMPRESAESOCIAL", TruncarValor(empresa));
    Por(res, "VALORINSSESOCIAL", TruncarValor(segurado));
    res.Post();
  }
}

void TnMoxORelatorioComparativoINSSESocial::ProcessareSocialMensal(pl::TnClientDataSet& res,
                                                                  pl::TnClientDataSet& cur) {
  for (cur.First(); !cur.Eof(); cur.Next()) {
    const TnTipoValor tipo = TipoValorDoCodigo(cur.FieldByName("TPVALOR")->AsInteger());
    // This worker and month were already added by the complementary step and would count twice.
    // The key leaves out IND13, so both the monthly and the 13th rows are skipped. A null cursor
    // means there is no such period, and nothing is skipped.
    if (FCursorINSSeSocialDissidio && FCursorINSSeSocialDissidio->FindKey(Chave(cur, false))) continue;
    Lotacao(cur);
    LocalizarLinhaeSocial(res, cur);
    CopiarIndicadores(res, cur);
    const double valor = Valor(cur, "VALOR");
    Por(res, "BASEEMPRESAESOCIAL", TruncarValor(Valor(res, "BASEEMPRESAESOCIAL") + BaseEmpresaDoTipo(tipo, valor)));
    Por(res, "VALOREMPRESAESOCIAL",
        TruncarValor(Valor(res, "VALOREMPRESAESOCIAL") + AdicionalAposentadoriaDoTipo(tipo, valor)));
    const bool mensal = res.FieldByName("IND13")->AsInteger() == 0;
    // Read before the Post and the search below, while res is still on the 13th row.
    const bool segurado13Vazio = !mensal && Valor(res, "VALORINSSESOCIAL") == 0;
    // The insured amount is set once and not summed: two cursor rows of one key, both with VRCPSEG
    // 100, leave 100 and not 200.
    if (mensal && Valor(res, "VALORINSSESOCIAL") == 0) Por(res, "VALORINSSESOCIAL", Valor(cur, "VRCPSEG"));
    res.Post();
    // For a 13th row with no insured value, VRCPSEG is written to the row with the same key and
    // IND13 0, if there is one. The search moves res to another row, so the 13th row has to be
    // posted first.
    if (segurado13Vazio) {
      std::vector<pl::Variant> k = Chave(cur, false);
      k.push_back(pl::Variant(0));
      if (res.FindKey(k)) {
        res.Edit();
        Por(res, "VALORINSSESOCIAL", Valor(cur, "VRCPSEG"));
        res.Post();
      }
    }
  }
}

// --- payroll value steps ---------------------------------------------------

void TnMoxORelatorioComparativoINSSESocial::LocalizarLinhaTovaris(pl::TnClientDataSet& res, pl::TnClientDataSet& r,
                                                                 int ind13) {
  // Here IND13 comes from the caller, because one payroll record holds both monthly and 13th
  // amounts and may feed two result rows. As in the eSocial version, res is left open and the
  // caller posts it.
  std::vector<pl::Variant> k = Chave(r, false);
  k.push_back(pl::Variant(ind13));
  if (res.FindKey(k)) {
    res.Edit();
    return;
  }
  res.Append();
  for (const char* c : {"CODIGOEMPRESA", "CODIGOESTAB", "CPFFUNC"}) res.FieldByName(c)->SetValue(r.FieldByName(c)->Value());
  res.FieldByName("COMPETREF")->SetValue(k[3]);
  res.FieldByName("IND13")->SetAsInteger(ind13);
  res.FieldByName("CODIGOLOTACAO")->SetAsInteger(r.FieldByName("CODLOTACAO")->AsInteger());
  res.FieldByName("INDAPURACAO")->SetAsInteger(r.FieldByName("INDAPURACAO")->AsInteger());
  res.FieldByName("PROCESSADO")->SetAsInteger(Processado(r));
  for (const char* c : {"BASEEMPRESATOVARIS", "VALORINSSTOVARIS", "VALOREMPRESATOVARIS"}) Por(res, c, 0);
  PreencherContrato(res);
}

// Adds one payroll record to the monthly row, rebuilds the employer total from its parts and
// writes the text that explains it.
void TnMoxORelatorioComparativoINSSESocial::AcumularTovarisMensal(pl::TnClientDataSet& res, pl::TnClientDataSet& r) {
  auto somar = [&](const char* campo, double v) { Por(res, campo, TruncarValor(Valor(res, campo) + v)); };
  somar("BASEEMPRESATOVARIS", Valor(r, "BASEINSSEMP"));
  // The insured value of the 13th salary is added here, to the monthly row; AcumularTovaris13 does
  // not add it again.
  somar("VALORINSSTOVARIS", Valor(r, "VALORINSS") + Valor(r, "VALORINSS13"));
  double parteEmp = Valor(r, "INSSPARTEEMP");
  if (r.FieldByName("SEQ_TERCEIROPGTO")->AsInteger() != 0) {
    // A payment to a third party: the employer part by the company's option.
    if (!FCalcINSSReceita) FCalcINSSReceita = CriarCalculoINSSReceita();
    TnConfigINSSReceita cfg;
    cfg.CodigoEmpresa = r.FieldByName("CODIGOEMPRESA")->AsInteger();
    cfg.Compet = pl::DateOf(r.FieldByName("COMPETREF")->AsDateTime());
    cfg.CodigoOutEmp = r.FieldByName("CODIGOOUTEMP")->AsInteger();
    TnDadosCfgEmpresaMox& dadosEmpresa = *TnDadosCfgEmpresaMoxSingleton::GetInstance();
    // The instance is shared, so the company and the date must be set before its size and option
    // date are read.
    dadosEmpresa.SetCodigoEmpresa(cfg.CodigoEmpresa);
    dadosEmpresa.SetData(pl::EndOfTheMonth(cfg.Compet));
    cfg.PorteEmpresa = dadosEmpresa.PorteEmp();
    cfg.CompetOpcao = dadosEmpresa.DataOpcao();
    FCalcINSSReceita->Configurar(cfg);
    parteEmp = FCalcINSSReceita->CalcPorOpcaoEmpresa(parteEmp);
  }
  somar("INSSPARTEEMP", parteEmp);
  for (const char* c : {"INSSPARTETERC", "INSSPARTESAT", "ACRESSAT", "ACRESFAP", "ISENCAOFILANTROPICA", "ISENCAOCONVENIOS"})
    somar(c, Valor(r, c));
  // Once the flag is nonzero it stays, so a later record without a difference payroll cannot clear
  // it.
  if (res.FieldByName("TEMFOLHADIFERENCA")->AsInteger() == 0)
    res.FieldByName("TEMFOLHADIFERENCA")->SetAsInteger(r.FieldByName("TEMFOLHADIFERENCA")->AsInteger());
  // Computed again from the accumulated parts, not added to. With 200 employer, 58 third parties,
  // 20 SAT and 10 philanthropic exemption, the others being zero, the total is 200 + 58 + 20 - 10
  // = 268.
  Por(res, "VALOREMPRESATOVARIS",
      TruncarValor(Valor(res, "INSSPARTEEMP") + Valor(res, "INSSPARTETERC") + Valor(res, "INSSPARTESAT") +
                   Valor(res, "ACRESSAT") + Valor(res, "ACRESFAP") - Valor(res, "ISENCAOFILANTROPICA") -
                   Valor(res, "ISENCAOCONVENIOS")));
  auto txt = [&](const char* c) { return pl::FloatToStr(Valor(res, c)); };
  // Kept in a member as well as in the row, because AcumularTovaris13 writes the same text to the
  // 13th row.
  FDetalhamentoCalculoTovaris = "Valor Empresa Tovaris => INSS Empresa: " + txt("INSSPARTEEMP") +
                                " . INSS Terceiros: " + txt("INSSPARTETERC") + " . INSS RAT/SAT: " +
                                txt("INSSPARTESAT") + " . Acrés. RAT: " + txt("ACRESSAT") + " . Acrés. FAP: " +
                                txt("ACRESFAP") + " . Isen. Filant: " + txt("ISENCAOFILANTROPICA") +
                                " . Isen. Conv: " + txt("ISENCAOCONVENIOS");
  res.FieldByName("DETALHAMENTOCALCULO")->SetAsString(FDetalhamentoCalculoTovaris);
}

// Adds only the 13th base and carries over the flag. It must follow AcumularTovarisMensal for the
// same record, which leaves the explanation text it stores.
void TnMoxORelatorioComparativoINSSESocial::AcumularTovaris13(pl::TnClientDataSet& res, pl::TnClientDataSet& r) {
  Por(res, "BASEEMPRESATOVARIS", TruncarValor(Valor(res, "BASEEMPRESATOVARIS") + Valor(r, "BASEINSS13EMP")));
  if (res.FieldByName("TEMFOLHADIFERENCA")->AsInteger() == 0)
    res.FieldByName("TEMFOLHADIFERENCA")->SetAsInteger(r.FieldByName("TEMFOLHADIFERENCA")->AsInteger());
  res.FieldByName("DETALHAMENTOCALCULO")->SetAsString(FDetalhamentoCalculoTovaris);
}

void TnMoxORelatorioComparativoINSSESocial::ProcessarTovarisDissidio(pl::TnClientDataSet& res,
                                                                    pl::TnClientDataSet& cur) {
  for (cur.First(); !cur.Eof(); cur.Next()) {
    LocalizarLinhaTovaris(res, cur, 0);
    AcumularTovarisMensal(res, cur);
    // Posted before the next search, which moves res to the 13th row.
    res.Post();
    // A 13th row is written only when the record has a positive 13th base or insured value;
    // otherwise the month would get an empty second row.
    if (Valor(cur, "BASEINSS13EMP") > 0 || Valor(cur, "VALORINSS13") > 0) {
      LocalizarLinhaTovaris(res, cur, 1);
      AcumularTovaris13(res, cur);
      res.Post();
    }
    // Cleared so that the explanation of one record cannot pass to the next.
    FDetalhamentoCalculoTovaris.clear();
  }
}

void TnMoxORelatorioComparativoINSSESocial::ProcessarTovarisMensal(pl::TnClientDataSet& res,
                                                                  pl::TnClientDataSet& cur) {
  for (cur.First(); !cur.Eof(); cur.Next()) {
    // The complementary periods' cursor already holds this worker and month.
    if (FCursorINSSTovarisDissidio && FCursorINSSTovarisDissidio->FindKey(Chave(cur, false))) continue;
    LocalizarLinhaTovaris(res, cur, 0);
    AcumularTovarisMensal(res, cur);
    res.Post();
    // The same rule as in the complementary step: no 13th row without a positive 13th amount.
    if (Valor(cur, "BASEINSS13EMP") > 0 || Valor(cur, "VALORINSS13") > 0) {
      LocalizarLinhaTovaris(res, cur, 1);
      AcumularTovaris13(res, cur);
      res.Post();
    }
    FDetalhamentoCalculoTovaris.clear();
  }
}

// --- the run ---------------------------------------------------------------

TnMoxORelatorioComparativoINSSESocial::TnMoxORelatorioComparativoINSSESocial() = default;
TnMoxORelatorioComparativoINSSESocial::~TnMoxORelatorioComparativoINSSESocial() = default;

// Does nothing when no progress panel is set, so the run also works without one.
void TnMoxORelatorioComparativoINSSESocial::Texto(const std::string& texto) {
  if (FProgresso) FProgresso->MostrarTexto(nullptr, texto);
}

namespace {
// The first and last day of the month, in the order the text names them.
pl::Variant Datas(const std::string& sql, pl::TDateTime compet) {
  // The values are bound by position, so their order must follow the text: a statement that names
  // :COMPETFIM before :COMPETINI gets the last day first. A name that does not occur adds no
  // value, and with neither name the result is an empty Variant.
  const pl::Variant ini = pl::Variant::FromDate(pl::StartOfTheMonth(compet));
  const pl::Variant fim = pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(compet)));
  const auto pi = sql.find(":COMPETINI"), pf = sql.find(":COMPETFIM");
  std::vector<pl::Variant> v;
  if (pi != std::string::npos && (pf == std::string::npos || pi < pf)) {
    v.push_back(ini);
    if (pf != std::string::npos) v.push_back(fim);
  } else if (pf != std::string::npos) {
    v.push_back(fim);
    if (pi != std::string::npos) v.push_back(ini);
  }
  return v.empty() ? pl::Variant() : pl::Variant(std::move(v));
}

// The pairs are applied in order, each to the result of the one before, so an earlier replacement
// can affect a later one.
std::string Trocar(std::string s, std::initializer_list<std::pair<const char*, const char*>> trocas) {
  for (const auto& [de, para] : trocas) s = pl::StringReplace(s, de, para);
  return s;
}
}  // namespace

void TnMoxORelatorioComparativoINSSESocial::CarregarCursores() {
  Texto("Carregando Cursores");
  const pl::Variant quebra(FParamQuebra);
  // Takes the finished statement, filters included, because Datas looks for the date names in that
  // text.
  auto abrir = [&](const char* texto, const std::string& sql) {
    Texto(texto);
    return pl::ExecutarSQL(sql, Datas(sql, FParamCompet));
  };
  // Most competences have no complementary period: both cursors would be
  // empty, so their statements (costly to plan) are not run and the cursors
  // stay unset.
  const std::string complementares = pl::Format(SQLPeriodosComplementares(), {pl::Variant(FiltroEmpresa("P."))});
  // The first field of the first row is read as a count; above zero, the two complementary cursors
  // are opened.
  const bool comComplementares =
      pl::ExecutarSQL(complementares, Datas(complementares, FParamCompet))->Fields(0)->AsInteger() > 0;
  FCursorTovarisDissidio =
      comComplementares ? abrir("Carregando Valores Tovaris - Dissídio",
                                pl::Format(SQLINSSTovarisDissidio(FParamQuebra), {pl::Variant(FFiltroINSSTovarisDissidio)}))
                        : nullptr;
  FCursoreSocialDissidio =
      comComplementares ? abrir("Carregando Valores eSocial - Dissídio",
                                pl::Format(SQLINSSeSocialDissidio(), {quebra, pl::Variant(FFiltroINSSeSocialDissidio)}))
                        : nullptr;
  // The statement takes the filter twice, the second time for third parties, whose tables have
  // other aliases. A condition on FP.CPFFUNC thus becomes one on TERC.CPFTERC, and the FC. and E.
  // prefixes become TP.
  const std::string tovarisTerc =
      Trocar(FFiltroINSSTovarisMensal, {{"FC.", "TP."}, {"E.", "TP."}, {"FP.CPFFUNC", "TERC.CPFTERC"}});
  FCursorTovarisMensal =
      abrir("Carregando Valores Tovaris - Mensal",
            pl::Format(SQLINSSTovarisMensal(), {quebra, pl::Variant(FFiltroINSSTovarisMensal), pl::Variant(tovarisTerc)}));
  const std::string esocialTerc =
      Trocar(FFiltroINSSeSocialMensal, {{"FC.", "TP."}, {"FL.", "TP."}, {"FP.CPFFUNC", "TERC.CPFTERC"}});
  FCursoreSocialMensal =
      abrir("Carregando Valores eSocial - Mensal",
            pl::Format(SQLINSSeSocialMensal(), {quebra, pl::Variant(FFiltroINSSeSocialMensal), pl::Variant(esocialTerc)}));
  FCursorS5011 = abrir("Carregando Valores S-5011", pl::Format(SQLS5011(), {pl::Variant(FFiltroS5011)}));
  FCursorS5011InfoCRContrib = abrir("Carregando Valores S-5011 InfoCRContrib",
                                    pl::Format(SQLS5011InfoCRContrib(), {pl::Variant(FFiltroS5011)}));
  FCursorTransacoesCarregado =
      abrir("Carregando Valores Transações",
            pl::Format(SQLTransacoes(), {pl::Variant(FFiltroTransacoes),
                                         pl::Variant(Trocar(FFiltroTransacoes, {{"ESD.CPFFUNC", "FP.CPFFUNC"}}))}));
  FCursorPessoasCarregado = abrir(
      "Carregando Informações de Pessoas/Terceiros",
      pl::Format(SQLPessoas(), {pl::Variant(FFiltroPessoas),
                                pl::Variant(Trocar(FFiltroPessoas, {{"FC.", "TP."}, {"FP.CPFFUNC", "TERC.CPFTERC"}}))}));
  // Searched by company and CPF; the code-descending order stays among equals.
  FCursorPessoasCarregado->SetIndexFieldNames("CODIGOEMPRESA;CPFFUNC");
  // These raw pointers are views of the cursors owned above. The two complementary ones may be
  // null, which is why the steps test them before a search.
  FCursorINSSTovarisDissidio = FCursorTovarisDissidio.get();
  FCursorINSSeSocialDissidio = FCursoreSocialDissidio.get();
  FCursorTransacoes = FCursorTransacoesCarregado.get();
  FCursorPessoas = FCursorPessoasCarregado.get();
  // The cached contracts came from an earlier people cursor, so they are dropped and filled again
  // from the new one.
  FcdsINSSContratos.reset();
}

// The order matters. Payroll comes first because it sets TEMFOLHADIFERENCA, which the eSocial
// complementary step reads, and the totals come last, over the finished rows. The monthly cursors
// are used without a test because CarregarCursores opens them in each run.
void TnMoxORelatorioComparativoINSSESocial::Processar() {
  pl::TnClientDataSet& res = *FcdsINSSPrincipal;
  Texto("Processando Valores Tovaris - Dissídio");
  if (FCursorTovarisDissidio) ProcessarTovarisDissidio(res, *FCursorTovarisDissidio);
  Texto("Processando Valores Tovaris - Mensal");
  ProcessarTovarisMensal(res, *FCursorTovarisMensal);
  Texto("Processando Valores eSocial - Dissídio");
  if (FCursoreSocialDissidio) ProcessareSocialDissidio(res, *FCursoreSocialDissidio);
  Texto("Processando Valores eSocial - Mensal");
  ProcessareSocialMensal(res, *FCursoreSocialMensal);
  Texto("Processando Totalizadores");
  // Remembers the tax class by company, so the configuration is read once for each. The lambda
  // holds the map by reference, which is valid because the map lives until the call returns.
  std::map<int, int> classTrib;
  ProcessarTotalizadores(res, *FCursorS5011, *FCursorS5011InfoCRContrib, [&classTrib](int empresa) {
    auto it = classTrib.find(empresa);
    if (it == classTrib.end()) it = classTrib.emplace(empresa, pl::eSocialMox().PegarCFGEmpresa(empresa, true).ClassifTrib).first;
    return it->second;
  });
}

// Frees what one run loaded. The raw views are set to null along with their owners so that none is
// left dangling, and FcdsINSSPrincipal is not touched, so the result outlives the cursors.
void TnMoxORelatorioComparativoINSSESocial::DestruirCursores() {
  FCalcINSSReceita.reset();
  FcdsINSSContratos.reset();
  FCursorINSSTovarisDissidio = FCursorINSSeSocialDissidio = FCursorTransacoes = FCursorPessoas = nullptr;
  for (auto* c : {&FCursorTovarisDissidio, &FCursoreSocialDissidio, &FCursorTovarisMensal, &FCursoreSocialMensal,
                  &FCursorS5011, &FCursorS5011InfoCRContrib, &FCursorTransacoesCarregado, &FCursorPessoasCarregado})
    c->reset();
}

// Needs the result dataset to be set beforehand and raises before doing anything else if it is
// not. The filters are built before the loading, which puts them into the statements.
void TnMoxORelatorioComparativoINSSESocial::Executar() {
  if (!FcdsINSSPrincipal) throw pl::Exception("TnMoxORelatorioComparativoINSSESocial.Executar: sem dataset de resultado");
  FSomaCompetAnteriores = 0;
  FDetalhamentoCalculoTovaris.clear();
  FDetalhamentoCalculoeSocial.clear();
  MontarFiltros();
  // Its destructor releases the cursors on the way out, also when loading or processing raises. It
  // is declared before CarregarCursores so that a partly finished load is released too.
  struct TDestruir {
    TnMoxORelatorioComparativoINSSESocial& c;
    ~TDestruir() { c.DestruirCursores(); }
  } destruir{*this};
  CarregarCursores();
  Processar();
}
