// The EFD-Reinf totals of the R-2099 closing events of the competence: one
// category line per service provider and contribution code.
#include <cstdlib>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialUtil.h"
#include "staffdesk/dctfweb/nmoxFuncaoDCTFWeb.h"
#include "staffdesk/dctfweb/nmoxOConsultaDCTFWeb.h"

namespace {

// A number of the return ("1234,56" or "1234.56"); 0 when it is none.
double Numero(std::string texto) {
  // Handles one separator only: "1234,56" becomes 1234.56, but "1.234,56" becomes "1.234.56",
  // which strtod does not read to its end, and so gives 0.
  texto = pl::Trim(texto);
  for (char& c : texto)
    if (c == ',') c = '.';
  if (texto.empty()) return 0;
  char* fim = nullptr;
  const double v = std::strtod(texto.c_str(), &fim);
  return fim && *fim == '\0' ? v : 0;
}

// The data layer's conversion switch, off for a scope.
class TSemConversaoSQL {
 public:
  // The earlier setting is remembered, not assumed to be on, so nested scopes restore correctly.
  // The destructor puts it back even when the query throws.
  TSemConversaoSQL() : antes_(pl::PodeOnSQLConverte()) { pl::SetPodeOnSQLConverte(false); }
  ~TSemConversaoSQL() { pl::SetPodeOnSQLConverte(antes_); }
  // Copying is barred because a second object would restore the setting again at a moment of its
  // own.
  TSemConversaoSQL(const TSemConversaoSQL&) = delete;
  TSemConversaoSQL& operator=(const TSemConversaoSQL&) = delete;

 private:
  bool antes_;
};

std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

}  // namespace

// The written form of an inscription (CNPJ and CPF masks).
std::string FormatInscrFed(std::int64_t AInscricao, int ATipo) {
  // The sign is dropped so that the text holds digits only, as the cuts below go by position.
  std::string d = std::to_string(AInscricao < 0 ? -AInscricao : AInscricao);
  if (ATipo == 2) {
    // Zeros lost in the numeric form are put back before cutting: 1234567000100 becomes
    // 01234567000100 and then 01.234.567/0001-00. Without them the cuts would shift.
    d = pl::PreencherEsquerda(d, 14, "0");
    return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" +
           d.substr(12, 2);
  }
  // The same padding to 11 digits turns 1234567890 into 012.345.678-90.
  d = pl::PreencherEsquerda(d, 11, "0");
  return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
}

void TnmoxOConsultaCategoriaeSocialReinfDCTFWeb::MapearCampos() {
  FMap = &FClientDataSet->Map<TMapCategoriaeSocial>();
}

void TnmoxOConsultaCategoriaeSocialReinfDCTFWeb::CarregarDados() {
  TnmoxOConsultaDCTFWeb::CarregarDados();
  pl::TParams p;
  // The period runs from DataInicial to DataFinal as given, not through PeriodoInicial and
  // PeriodoFinal, so annual mode does not widen it here.
  p.Add("pDataInicial").SetValue(pl::Variant::FromDate(pl::DateOf(FParamsDCTFweb.DataInicial)));
  p.Add("pDataFinal").SetValue(pl::Variant::FromDate(pl::DateOf(FParamsDCTFweb.DataFinal)));
  p.Add("pEscrituracao").SetValue(2);
  p.Add("pStatus").SetValue(8);
  {
    // The switch is off just for this query. The block must close before
    // CarregarPagamentosOutraEmpresa, whose SQL uses functions marked with braces and runs under
    // the earlier setting.
    TSemConversaoSQL semConversao;
    FCurDado = pl::ExecutarSQL(
        "SELECT T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, ESD.COMPETENCIA AS COMPET, X.XMLRETORNO"
        " FROM ESOCIALTRANSACAO T"
        " JOIN ESOCIALXML X ON X.CODIGOEMPRESA = T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO"
        " JOIN ESOCIALDADOSR2099 ESD ON ESD.CODIGOEMPRESA = T.CODIGOEMPRESA"
        " AND ESD.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO"
        " WHERE ESD.COMPETENCIA BETWEEN :pDataInicial AND :pDataFinal AND T.ESCRITURACAO = :pEscrituracao"
        " AND T.EVENTO = 'R-2099' AND T.STATUS = :pStatus" +
            FiltroEmpresa("T.CodigoEmpresa") + " ORDER BY T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, ESD.COMPETENCIA",
        p);
  }
  CarregarPagamentosOutraEmpresa();
}

// Loads the payments of the whole period at once, to be searched per provider. The query strips
// dots, dashes and slashes from INSCRFEDERAL so that it can be compared with the provider number
// of the return.
void TnmoxOConsultaCategoriaeSocialReinfDCTFWeb::CarregarPagamentosOutraEmpresa() {
  pl::TParams p;
  p.Add("pDataInicial").SetValue(pl::Variant::FromDate(pl::DateOf(FParamsDCTFweb.DataInicial)));
  p.Add("pDataFinal").SetValue(pl::Variant::FromDate(pl::DateOf(FParamsDCTFweb.DataFinal)));
  p.Add("pOrigemGPS").SetValue(3);
  FCurPgtoOutraEmpresa = pl::ExecutarSQL(
      "SELECT OPS.CODIGOEMPRESA, O.CODIGOOUTEMP, OPS.COMPET,"
      " {LEFT({REPLACE({REPLACE({REPLACE(OE.INSCRFEDERAL, '.', '')}, '-', '')}, '/', '')}, 14)} AS INSCRFEDERAL,"
      " OPS.VALORBRUTO, OPS.PERCENTREDUCAOBASE, OPS.VALORDEDUCAOBASE, OPS.BASEGPS, OPS.VALORRETIDOSUB, OPS.GPSVALOR,"
      " OPS.BASESAT15ANOS, OPS.VALORSAT15ANOS, OPS.BASESAT20ANOS, OPS.VALORSAT20ANOS, OPS.BASESAT25ANOS,"
      " OPS.VALORSAT25ANOS"
      " FROM OUTRAEMPPGTO O"
      " JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = O.CODIGOOUTEMP"
      " JOIN OUTRAEMPPGTOSERVICO OPS ON OPS.CODIGOEMPRESA = O.CODIGOEMPRESA AND OPS.CODIGOESTAB = O.CODIGOESTAB"
      " AND OPS.COMPET = O.COMPET AND OPS.SEQ = O.SEQ"
      " WHERE O.COMPET BETWEEN :pDataInicial AND :pDataFinal AND O.GPSORIGEM = :pOrigemGPS" +
          FiltroEmpresa("O.CodigoEmpresa") + " ORDER BY 1, 3, 4",
      p);
  // The field order here has to match the key built in SomarPagamentosOutraEmpresa: company,
  // competence, inscription.
  FCurPgtoOutraEmpresa->SetIndexFieldNames("CODIGOEMPRESA;COMPET;INSCRFEDERAL");
}

void TnmoxOConsultaCategoriaeSocialReinfDCTFWeb::PopularDados() {
  TnmoxOConsultaDCTFWeb::PopularDados();
  // Puts the shared XML object on an empty document first, so that a period without closings does
  // not leave it on the return of an earlier query.
  FuncaoDCTFWeb->CarregarXML("<?xml version=\"1.0\"?><Reinf/>");
  for (FCurDado->First(); !FCurDado->Eof(); FCurDado->Next()) ProcessarTotalizadorReinf();
}

std::int64_t TnmoxOConsultaCategoriaeSocialReinfDCTFWeb::TransacaoDaEmpresa(int ACodigoEmpresa,
                                                                            pl::TDateTime ACompet) const {
  pl::TnClientDataSet& o = *FClientDataSet;
  const TMapCategoriaeSocial& m = *FMap;
  // The search moves the cursor of the output dataset, so the position is saved and put back
  // afterwards. The bookmark is checked because the dataset may have no row to mark.
  const pl::TBookmark b = o.GetBookmark();
  std::int64_t r = 0;
  // Lines with CodigoEstab 0 must already be in the output for a transaction to be found. Those
  // added by ProcessarTotalizadorReinf carry 1 and therefore never match.
  for (o.First(); !o.Eof(); o.Next())
    if (m.CodigoEmpresa->AsInteger() == ACodigoEmpresa && m.Compet->AsDateTime() == ACompet &&
        m.CodigoEstab->AsInteger() == 0) {
      r = m.CodigoeSocialTransacao->AsLargeInt();
      break;
    }
  if (b.Valid()) o.GotoBookmark(b);
  return r;
}

// Handles one closing: unpacks its return, then walks the providers and, inside each, the
// contribution codes, adding a line per pair. It works on the current row of FCurDado, as does
// SomarPagamentosOutraEmpresa.
void TnmoxOConsultaCategoriaeSocialReinfDCTFWeb::ProcessarTotalizadorReinf() {
  pl::TnClientDataSet& c = *FCurDado;
  TMapCategoriaeSocial& m = *FMap;
  FuncaoDCTFWeb->CarregarXML(pl::DescompactarXML(c.FieldByName("XMLRETORNO")->AsString()));
  const int empresa = c.FieldByName("CODIGOEMPRESA")->AsInteger();
  const pl::TDateTime compet = c.FieldByName("COMPET")->AsDateTime();
  for (const pl::TnXMLNode& tom : FuncaoDCTFWeb->CarregarNodes("Reinf.evtTotalContrib.infoTotalContrib.RTom")) {
    for (const pl::TnXMLNode& cr : FuncaoDCTFWeb->CarregarNodes(tom, "infoCRTom")) {
      const std::string inscricao = pl::Trim(FuncaoDCTFWeb->ValorNode(tom, "cnpjPrestador"));
      const TRecordValoresCategoria sistema = SomarPagamentosOutraEmpresa(inscricao);
      const int codigo = pl::StrToIntDef(pl::Trim(FuncaoDCTFWeb->ValorNode(cr, "CRTom")), 0);
      // Stored in the base class member, so DadosGrupo() afterwards gives the group of the last
      // line processed. A code that is not a number arrives here as 0.
      FDadosGrupo = FuncaoDCTFWeb->PegarGrupo(codigo, 0);
      // Looked up before Append because the search moves through the same dataset, which must not
      // happen while a new row is open.
      const std::int64_t transacao = TransacaoDaEmpresa(empresa, compet);
      FClientDataSet->Append();
      m.CodigoEmpresa->SetAsInteger(empresa);
      m.CodigoeSocialTransacao->SetAsLargeInt(transacao);
      m.Compet->SetAsDateTime(compet);
      m.CodigoGrupo->SetAsString(std::to_string(FDadosGrupo.Codigo));
      m.CodigoEstab->SetAsInteger(1);
      m.CodigoLotacao->SetAsInteger(1);
      m.CodigoReceitaEstab->SetAsInteger(codigo);
      m.CategeSocial->SetAsString(std::to_string(codigo));
      const std::string digitos = Digitos(inscricao);
      // The provider's number is shown in CNPJ form. At most 18 digits reach stoll, which fit in
      // 64 bits, and an empty text becomes 0, as stoll would throw on it. A code without a
      // description leaves the text starting at the dash.
      m.DescrCateg->SetAsString(PegarValorDicionario(std::to_string(codigo), "CODIGORECEITADCTFWEB") +
                                " - Prestador de Serviço: " +
                                FormatInscrFed(digitos.empty() ? 0 : std::stoll(digitos.substr(0, 18)), 2));
      m.VlrOriginal->SetAsFloat(Numero(FuncaoDCTFWeb->ValorNode(cr, "VlrCRTom")));
      m.VlrSuspensao->SetAsFloat(Numero(FuncaoDCTFWeb->ValorNode(cr, "VlrCRTomSusp")));
      // These amounts are not filled from the return or from the payments, but
      // CalcularSaldosCategoria subtracts them all. Setting them to 0 reduces each balance to the
      // original less the suspended amount.
      for (const pl::MapField* f : {&m.VlrExclusao, &m.VlrParcelamento, &m.VlrCompesacao, &m.VlrSalFamilia,
                                    &m.VlrMaternidade, &m.VlrRetencao, &m.VlrPagamento, &m.VlrExclusaoT,
                                    &m.VlrParcelamentoT, &m.VlrCompesacaoT, &m.VlrSalFamiliaT, &m.VlrMaternidadeT,
                                    &m.VlrRetencaoT, &m.VlrPagamentoT})
        (*f)->SetAsFloat(0);
      m.VlrOriginalT->SetAsFloat(sistema.VlrOriginal);
      m.VlrSuspensaoT->SetAsFloat(sistema.VlrSuspensao);
      // Needs all the amounts above and has to run before Post. With 1100.00 less 100.00 on the
      // return and 1099.60 less 100.00 in the system, the balances are 1000.00 and 999.60, and the
      // status is sdwDiferencaCentavos.
      CalcularSaldosCategoria(m);
      FClientDataSet->Post();
    }
  }
}

TRecordValoresCategoria TnmoxOConsultaCategoriaeSocialReinfDCTFWeb::SomarPagamentosOutraEmpresa(
    const std::string& AInscricao) {
  TRecordValoresCategoria r;
  // When the provider has no recorded payment the loop does not run and the record goes back as
  // Limpar left it.
  r.Limpar();
  pl::TnClientDataSet& p = *FCurPgtoOutraEmpresa;
  pl::TnClientDataSet& c = *FCurDado;
  // Company and competence come from the current closing, so the caller must not move FCurDado.
  // The inscription is compared as text with the stripped INSCRFEDERAL, so one written with
  // punctuation would find no payment.
  const std::vector<pl::Variant> chave{pl::Variant(c.FieldByName("CODIGOEMPRESA")->AsInteger()),
                                       pl::Variant::FromDate(c.FieldByName("COMPET")->AsDateTime()),
                                       pl::Variant(AInscricao)};
  p.SetRange(chave, chave);
  for (p.First(); !p.Eof(); p.Next()) {
    r.VlrOriginal = p.FieldByName("GPSVALOR")->AsFloat() + p.FieldByName("VALORSAT15ANOS")->AsFloat() +
                    p.FieldByName("VALORSAT20ANOS")->AsFloat() + p.FieldByName("VALORSAT25ANOS")->AsFloat();
    r.VlrSuspensao = p.FieldByName("VALORRETIDOSUB")->AsFloat();
  }
  return r;
}
