/*
 * Produces the four card load files from one query. Executar reads the screen's parameters, loads
 * the rows into FCursor, has ValidarLinhas check each amount, settles the file name and then lets
 * the generator write the lines. The generator pulls its data through the callbacks set in
 * CriarLayout, which read the current row through FMap and move FCursor on. ValorCarga computes
 * the amount for both the check and the writing, so the two passes agree. FLeiaute picks the
 * layout at each branching point, and the cursor must be back on the first row before each pass.
 */
#include "staffdesk/providerfiles/transport/nMoxDPVTCargaCartao.h"

#include <cmath>
#include <cstdint>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/providerfiles/benefits/nmoxOExportBeneficio.h"

namespace {

// Blank text gives 0 instead of a conversion error, and DateOf drops any time part, so the query's
// BETWEEN gets whole days.
pl::TDateTime DataParam(const std::string& t) {
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}
// A null column reads as empty text, so names, cards and tax numbers can be joined or written
// without a null test at each use.
std::string Texto(const pl::MapField& f) { return f->IsNull() ? std::string() : f->AsString(); }
// Null counts as zero, so an employee with no recorded balance is loaded with the full amount of
// the period.
double Valor(const pl::MapField& f) { return f->IsNull() ? 0 : f->AsFloat(); }

// Title for the Metrocard rows whose card is blank. It is kept apart from kCartaoInvalido because
// the user has to enter a card here, not correct one.
const char* const kSemCartao =
    "Funcionários não possuem número do cartão VT. Informar o número do cartão VT ou excluir funcionários da "
    "geração do arquivo.";
// Title for the Metrocard rows that have card text which FormatarCartaoMetrocard turns down.
const char* const kCartaoInvalido =
    "Funcionários possuem número do cartão VT inválido. Informar o número correto do cartão VT ou excluir "
    "funcionários da geração do arquivo.";

// One form serves the four layouts. CarregarDados looks the values up by these aliases, so an
// alias has to change in both places. Period, company and target folder are mandatory; the other
// entries only narrow the query.
const pl::ParamItemDef kForm[] = {
    {.Alias = "pDataInicial",
     .Caption = "Data Inicial",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Inicial da exportação",
     .Requerid = true},
    {.Alias = "pDataFinal",
     .Caption = "Data Final",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Final da exportação",
     .Requerid = true},
    {.Alias = "pCodigoEmp",
     .Caption = "Código Empresa",
     .Dicionario = "CodigoEmpresa",
     .Hint = "Informe o código empresa",
     .Requerid = true},
    {.Alias = "pCodigoEstab",
     .Caption = "Filial",
     .Dicionario = "CodigoEstab",
     .ConsultMultSelect = true,
     .Hint = "Informe o Código da Filial"},
    {.Alias = "pCodigoFunc",
     .Caption = "Contrato do Funcionário",
     .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true,
     .Hint = "Informe o Contrato do Funcionário"},
    {.Alias = "pCodigoOutEmp",
     .Caption = "",
     .Dicionario = "CodigoOutEmp",
     .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoEscalaBeneficio",
     .Caption = "",
     .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pDiretorio",
     .Caption = "Pasta Destino",
     .Dicionario = "DICDIRETORIO",
     .Hint = "Informe o destino do arquivo",
     .Requerid = true},
};

// Shared by the four GerarPrincAction methods, so their menu entries stay in the same category and
// differ only in caption and position.
void Acao(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e, const char* caption,
          int ordem) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\20 Benefício";
  a.SetCaption(caption);
  a.MenuIndex = ordem;
}

}  // namespace

void TnMoxDPVTTransFacil::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                           const pl::TnNotifyEvent& e) {
  Acao(c, l, e, "VT TransFácil", 320);
}
void TnMoxDPVTOtimoOnLine::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                            const pl::TnNotifyEvent& e) {
  Acao(c, l, e, "VT OtimoOnLine", 330);
}
void TnMoxDPVTSeturn::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                       const pl::TnNotifyEvent& e) {
  Acao(c, l, e, "VT Seturn", 299);
}
void TnMoxDPVTMetrocard::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                          const pl::TnNotifyEvent& e) {
  Acao(c, l, e, "VT Metrocard", 40);
}

std::span<const pl::ParamItemDef> TnMoxDPVTCargaCartaoBase::FormParams() const { return kForm; }

void TnMoxDPVTCargaCartaoBase::DepoisConfigurar(pl::TnFrmVisual& form) {
  // Seturn has no text of its own here and keeps the caption the form already has.
  form.Caption = FLeiaute == TnLeiauteCargaVT::TransFacil  ? "VT Transfácil"
                 : FLeiaute == TnLeiauteCargaVT::Otimo     ? "VT Ótimo Online"
                 : FLeiaute == TnLeiauteCargaVT::Metrocard ? "VT Metrocard"
                                                           : form.Caption;
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

std::string TnMoxDPVTCargaCartaoBase::FormatarCartaoMetrocard(const std::string& cartao) {
  const std::string d = pl::StringReplace(pl::Trim(cartao), ".", "");
  // The length has to be tested before the padding below, because 10 - d.size() is unsigned and
  // would wrap to a huge count for a longer text.
  if (d.empty() || d.size() > 10) return {};
  for (char c : d)
    if (c < '0' || c > '9') return {};
  const std::string z = std::string(10 - d.size(), '0') + d;
  return z.substr(0, 1) + "." + z.substr(1, 3) + "." + z.substr(4, 3) + "." + z.substr(7, 3);
}

// Rounds to whole cents first, so the test for a round amount is exact: 24.999 becomes 2500 cents
// and is written "25", while 25.5 becomes 2550 and keeps its two decimals. Zero is kept out of the
// short form on purpose.
std::string TnMoxDPVTCargaCartaoBase::FormatarValorMetrocard(double valor) {
  const long long centavos = std::llround(valor * 100.0);
  if (centavos != 0 && centavos % 100 == 0) return std::to_string(centavos / 100);
  // FormatFloat may put a decimal comma, depending on the regional settings; the file takes a
  // point.
  return pl::StringReplace(pl::FormatFloat("#####0.00", static_cast<double>(centavos) / 100.0), ",", ".");
}

// Copies the parameters into the members, runs the query and binds FMap to its result. Whatever
// reads FMap, such as ValorCarga or NomeFuncionario, can be called only after this.
void TnMoxDPVTCargaCartaoBase::CarregarDados() {
  FDataInicial = DataParam(Param("pDataInicial"));
  FDataFinal = DataParam(Param("pDataFinal"));
  // Text that is no number becomes company 0, and that 0 is what goes into the company filter.
  FCodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmp")), 0);
  FFilial = pl::Trim(Param("pCodigoEstab"));
  FCodigoFuncContr = pl::Trim(Param("pCodigoFunc"));
  FOutraEmpresa = pl::Trim(Param("pCodigoOutEmp"));
  FEscalaValeTransporte = pl::Trim(Param("pCodigoEscalaBeneficio"));
  SetPastaDestino(PastaComBarra(Param("pDiretorio")));
  const bool metro = FLeiaute == TnLeiauteCargaVT::Metrocard;
  // Only Metrocard needs the contract, to point its card errors at a contract. The same text goes
  // into SELECT and GROUP BY, which must match. It also changes the grain: two contracts equal in
  // all other columns give two Metrocard lines, but are summed into one line in the other layouts.
  const std::string contrato = metro ? "FC.CODIGOFUNCCONTR, " : "";
  // VALORTOTAL is price times quantity summed over the dates of the period. The subquery on
  // FUNCLOCAL keeps the last transfer up to the final date, so an employee who changed branch is
  // counted in the latest one and not once per branch. OUTRASINF is in the grouping, so passes of
  // operators that differ in it stay on separate rows. The ORDER BY also sets the order of the
  // lines in the file.
  FCursor = pl::ExecutarSQL(
      "SELECT DISTINCT FC.CODIGOEMPRESA, " + contrato +
          "EM.NOMEEMPRESA, FC.NUMEROCARTAOVT, QVT.SALDOCARTAO, ES.INSCRFEDERAL, FP.NOMEFUNC, FP.CPFFUNC, "
          "OEMP.OUTRASINF, SUM(QVTD.VALORPASSE * QVTD.QTDEPASSE) AS VALORTOTAL "
          "FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
          "JOIN EMPRESA EM ON FC.CODIGOEMPRESA = EM.CODIGOEMPRESA "
          "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
          "JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = FL.CODIGOESTAB "
          "JOIN QTDEVTRANSP QVT ON QVT.CODIGOEMPRESA = FC.CODIGOEMPRESA AND QVT.CODIGOFUNCCONTR = "
          "FC.CODIGOFUNCCONTR "
          "JOIN ESCALAVTDET EVTD ON EVTD.CODIGOESCVT = QVT.CODIGOESCVT "
          "JOIN LINHATRANSP LP ON LP.CODIGOLINHAVT = EVTD.CODIGOLINHAVT "
          "JOIN QTDEVTRANSPDET QVTD ON QVTD.CODIGOEMPRESA = QVT.CODIGOEMPRESA AND QVTD.CODIGOFUNCCONTR = "
          "QVT.CODIGOFUNCCONTR AND QVTD.CODIGOLINHAVT = LP.CODIGOLINHAVT AND QVTD.COMPET = QVT.COMPET "
          "LEFT JOIN OUTRAEMPEMP OEMP ON OEMP.CODIGOEMPRESA = QVT.CODIGOEMPRESA AND OEMP.CODIGOOUTEMP = "
          "LP.CODIGOOUTEMP "
          "WHERE QVTD.DATA BETWEEN :PDATAINICIAL AND :PDATAFINAL AND FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) "
          "FROM FUNCLOCAL FL2 WHERE FL2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL2.CODIGOFUNCCONTR = "
          "FC.CODIGOFUNCCONTR AND FL2.DATATRANSF <= :PDATAFINAL)" +
          pl::FilterInterval("QVT.CODIGOEMPRESA", std::to_string(FCodigoEmpresa)) +
          pl::FilterInterval("FL.CODIGOESTAB", FFilial) +
          pl::FilterInterval("QVT.CODIGOFUNCCONTR", FCodigoFuncContr) +
          pl::FilterInterval("OEMP.CODIGOOUTEMP", FOutraEmpresa) +
          pl::FilterInterval("EVTD.CODIGOESCVT", FEscalaValeTransporte) + " GROUP BY FC.CODIGOEMPRESA, " +
          contrato +
          "EM.NOMEEMPRESA, ES.INSCRFEDERAL, OEMP.OUTRASINF, FC.NUMEROCARTAOVT, FP.CPFFUNC, FP.NOMEFUNC, "
          "QVT.SALDOCARTAO ORDER BY FP.NOMEFUNC, OEMP.OUTRASINF",
      pl::VarArrayOf({pl::Variant::FromDate(FDataInicial), pl::Variant::FromDate(FDataFinal)}));
  // FMap points into FCursor and is valid only while that cursor lives.
  FMap = &FCursor->Map<TMapVTCargaCartao>();
}

// Returns the amount to load for the current row and reports through saldoCobre whether the
// balance exceeds the total. With a total of 100.10 and a balance of 30.05 it computes 10010 -
// 3005 = 7005 cents and returns 70.05. With a balance of 120.00 the result is 0 and the flag is
// set. When both are equal the result is 0 and the flag stays false.
double TnMoxDPVTCargaCartaoBase::ValorCarga(bool& saldoCobre) const {
  saldoCobre = false;
  // Seturn loads the passes of the period as they are.
  if (FLeiaute == TnLeiauteCargaVT::Seturn) return Valor(FMap->ValorTotal);
  // Each value is rounded to cents before subtracting, so floating-point residue cannot turn an
  // exact match into a tiny negative and set the flag.
  const long long c = std::llround(Valor(FMap->ValorTotal) * 100.0) - std::llround(Valor(FMap->SaldoCartao) * 100.0);
  // No operator credits a negative load: a balance that covers the period loads nothing.
  saldoCobre = c < 0;
  return saldoCobre ? 0.0 : static_cast<double>(c) / 100.0;
}

// Opening of the row messages, naming employee and card so the user can find the record.
std::string TnMoxDPVTCargaCartaoBase::NomeFuncionario() const {
  return "Funcionário " + Texto(FMap->NomeFunc) + " (cartão " + Texto(FMap->NumeroCartaoVT) + ")";
}

// Goes through all rows before the file is named or opened, so an amount that does not fit stops
// the run while nothing has been written. It throws at the first such row and otherwise leaves the
// cursor on the first one.
void TnMoxDPVTCargaCartaoBase::ValidarLinhas() {
  for (FCursor->First(); !FCursor->Eof(); FCursor->Next()) {
    bool cobre = false;
    const double v = ValorCarga(cobre);
    if (FLeiaute == TnLeiauteCargaVT::TransFacil) {
      // Builds the same text the TransFácil callback writes later. 12.5 becomes "01250", five
      // digits; 999.99 is the largest amount that fits, since 1000 becomes "100000" with six.
      const std::string digitos = pl::LimparStrToInteger(pl::FormatFloat("000.00", v));
      if (digitos.size() > 5)
        throw pl::Exception(NomeFuncionario() + ": o valor " + pl::FormatFloat("#####0.00", v) +
                            " não cabe no campo Valor (5 posições). Nenhum arquivo foi gerado.");
    }
    // Only a warning: the row stays in the file with a zero load.
    if (cobre)
      MsgTree(pl::ntMsgAviso, NomeFuncionario() + ": o saldo do cartão (" +
                                  pl::FormatFloat("#####0.00", Valor(FMap->SaldoCartao)) +
                                  ") cobre o valor do período (" +
                                  pl::FormatFloat("#####0.00", Valor(FMap->ValorTotal)) + "); carga 0,00.");
  }
  FCursor->First();
}

// Takes the identifier in the name from the first row, so it needs a result with rows; Executar
// leaves earlier when there are none. The month and year are those of today, not of the period, so
// two periods exported in the same month to the same folder get the same name and lead to the
// overwrite question.
void TnMoxDPVTCargaCartaoBase::PrepararNomeArquivo() {
  FCursor->First();
  // Both tables are indexed by the value of FLeiaute, so their entries must follow the order of
  // TnLeiauteCargaVT.
  static const char* const kPrefixo[] = {"VTTransfacil", "VTOtimo", "VTMetrocard", "VTSeturn"};
  static const char* const kExtensao[] = {".TXT", ".TXT", ".XML", ".XML"};
  const int i = static_cast<int>(FLeiaute);
  // Seturn's file is identified by the company name, the others by the digits of the branch's
  // INSCRFEDERAL.
  const std::string id = FLeiaute == TnLeiauteCargaVT::Seturn
                             ? pl::LimparString(Texto(FMap->NomeEmpresa), false, false, true)
                             : pl::LimparStrToInteger(Texto(FMap->InscrFederal));
  FNomeArquivo = std::string(kPrefixo[i]) + pl::FormatDateTime("mmyyyy", pl::DataHoraAtual()) + id + kExtensao[i];
  if (!pl::ArquivoExiste(PastaDestino() + FNomeArquivo)) return;
  const std::vector<std::string> botoes = FLeiaute == TnLeiauteCargaVT::TransFacil ||
                                                      FLeiaute == TnLeiauteCargaVT::Seturn
                                              ? std::vector<std::string>{"Sim", "Sim para todos", "Não"}
                                              : std::vector<std::string>{"Sim", "Não"};
  // "Não" is last in both button lists, so one comparison with the last index detects the refusal
  // whichever list was shown.
  const int r = pl::nMessageDlg(pl::infoMSubistituirArquivoDestino(FNomeArquivo), pl::mtConfirmation, botoes, 0,
                                static_cast<int>(botoes.size()) - 1);
  if (r == static_cast<int>(botoes.size()) - 1)
    throw pl::Exception(pl::erroMGravarcaoArquivoDestinoCancelada(FNomeArquivo));
}

// Declares the fields of the chosen layout and hooks the two callbacks to the record that repeats
// per row. The names given here are the ones the callback passes to FieldByName, so they must be
// changed together.
void TnMoxDPVTCargaCartaoBase::CriarLayout() {
  auto& recs = GeneratorFile()->GetRecords();
  pl::TRecord* r = nullptr;
  switch (FLeiaute) {
    case TnLeiauteCargaVT::TransFacil:
      r = recs.CreateRecord("VT TransFácil");
      r->CreateFieldToString("Matricula", 15, ' ', pl::taLeftJustify);
      // The five positions are the limit ValidarLinhas checks beforehand.
      r->CreateFieldToString("Valor", 5, '0', pl::taLeftJustify)->SetRecusarExcesso(true);
      break;
    case TnLeiauteCargaVT::Otimo:
      r = recs.CreateRecord("VT OtimoOnLine");
      r->CreateFieldToString("Matricula", -1, '\0', pl::taLeftJustify);
      r->CreateFieldToString("NomeUsuario", -1, '\0', pl::taLeftJustify);
      r->CreateFieldToCurrency("Valor", 18, 2, '\0', true, true, ",");
      break;
    case TnLeiauteCargaVT::Seturn: {
      pl::TRecord* raiz = recs.CreateRecord("DSImpCEValor");
      // The root element wraps the whole document, so it ends after one round; the rows come from
      // its child record CE, which r now points to.
      raiz->SetOnNextRecord([](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = false; });
      r = raiz->GetRecords().CreateRecord("CE");
      r->CreateFieldToString("Nome", 100, ' ', pl::taLeftJustify);
      r->CreateFieldToString("CPF", 20, ' ', pl::taLeftJustify);
      r->CreateFieldToString("Cartao", 40, ' ', pl::taLeftJustify);
      r->CreateFieldToString("Valor", 20, ' ', pl::taLeftJustify);
      break;
    }
    case TnLeiauteCargaVT::Metrocard:
      r = recs.CreateRecord("VT Metrocard");
      r->CreateFieldToString("Nome", -1, '\0', pl::taLeftJustify);
      r->CreateFieldToString("CPF", 14, '\0', pl::taLeftJustify);
      // Thirteen positions are the ten digits and three dots that FormatarCartaoMetrocard returns.
      r->CreateFieldToString("Cartao", 13, '\0', pl::taLeftJustify);
      r->CreateFieldToString("Valor", 12, '\0', pl::taLeftJustify)->SetRecusarExcesso(true);
      break;
  }
  // Fills one line from the current row without moving the cursor. It captures this and reads
  // FMap, so both cursor and map must live until generation is over. The flag from ValorCarga is
  // ignored because ValidarLinhas has already given the warning.
  r->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* rec, bool&) {
    bool cobre = false;
    const double v = ValorCarga(cobre);
    switch (FLeiaute) {
      case TnLeiauteCargaVT::TransFacil:
        rec->FieldByName("Matricula")->SetAsString(Texto(FMap->NumeroCartaoVT));
        rec->FieldByName("Valor")->SetAsString(pl::LimparStrToInteger(pl::FormatFloat("000.00", v)));
        break;
      case TnLeiauteCargaVT::Otimo:
        rec->FieldByName("Matricula")->SetAsString(Texto(FMap->NumeroCartaoVT));
        rec->FieldByName("NomeUsuario")->SetAsString(Texto(FMap->NomeFunc));
        rec->FieldByName("Valor")->SetAsFloat(v);
        break;
      case TnLeiauteCargaVT::Seturn:
        rec->FieldByName("Nome")->SetAsString(Texto(FMap->NomeFunc));
        rec->FieldByName("CPF")->SetAsString(Texto(FMap->InscrFederal));
        rec->FieldByName("Cartao")->SetAsString(Texto(FMap->NumeroCartaoVT));
        // The amount goes out as text with a decimal point, whatever separator FormatFloat used.
        rec->FieldByName("Valor")->SetAsString(pl::StringReplace(pl::FormatFloat("0.00", v), ",", "."));
        break;
      case TnLeiauteCargaVT::Metrocard: {
        rec->FieldByName("Nome")->SetAsString(Texto(FMap->NomeFunc));
        rec->FieldByName("CPF")->SetAsString(Texto(FMap->CPFFunc));
        const std::string cartao = Texto(FMap->NumeroCartaoVT);
        const std::string formatado = FormatarCartaoMetrocard(cartao);
        const int emp = static_cast<int>(Valor(FMap->CodigoEmpresa));
        const int contr = static_cast<int>(Valor(FMap->CodigoFuncContr));
        // Set on every line: an unusable card never carries the card of the line before.
        rec->FieldByName("Cartao")->SetAsString("");
        // FormatarCartaoMetrocard returns "" for blank and for malformed cards alike, so the raw
        // text is tested first to choose the right title. In both cases the line is still written
        // with an empty card, and the recorded error makes Executar report failure at the end.
        if (pl::Trim(cartao).empty()) {
          FAvisos->AddTituloMensagem(kSemCartao, pl::ntMsgConfirmacao);
          FAvisos->AddErro("", emp, contr);
        } else if (formatado.empty()) {
          FAvisos->AddTituloMensagem(kCartaoInvalido, pl::ntMsgConfirmacao);
          FAvisos->AddErro("", emp, contr);
        } else {
          rec->FieldByName("Cartao")->SetAsString(formatado);
        }
        rec->FieldByName("Valor")->SetAsString(FormatarValorMetrocard(v));
        break;
      }
    }
  });
  // Advances the cursor after a line and ends the record at the last row. The first row is read
  // before any Next, which is why Executar positions the cursor beforehand.
  r->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    FCursor->Next();
    mais = !FCursor->Eof();
  });
}

// Runs the export from start to end. An empty result, an amount that does not fit and an error
// while generating end with a message; a refused overwrite leaves as an exception, because
// PrepararNomeArquivo is called outside the try blocks.
void TnMoxDPVTCargaCartaoBase::Executar() {
  pl::TnDMDovodOroza::Executar();
  const bool metro = FLeiaute == TnLeiauteCargaVT::Metrocard;
  // Only Metrocard collects card errors, so FAvisos stays null in the other layouts and each use
  // of it depends on this layout.
  if (metro) FAvisos = std::make_unique<pl::TnAviso>();
  // Cleans up on each way out, early returns and exceptions included. Errors from Close are
  // swallowed because an exception leaving a destructor would end the program. FMap is cleared
  // before FCursor is released, since it points into it.
  struct TFim {
    TnMoxDPVTCargaCartaoBase* t;
    ~TFim() {
      if (t->GeneratorFile()) {
        try {
          t->GeneratorFile()->Close();
        } catch (...) {
        }
      }
      t->GetProgresso().Esconder();
      t->SetGeneratorFile(nullptr);
      t->FMap = nullptr;
      t->FCursor.reset();
      t->FAvisos.reset();
    }
  } fim{this};
  CriarGeradorArquivo();
  CarregarDados();
  // Tested before the file is named or opened, so an empty period creates no file.
  if (FCursor->IsEmpty()) {
    MsgTree(pl::ntMsgConfirmacao, metro                                 ? "Não Existe Informação Para Gerar o Arquivo!"
                                  : FLeiaute == TnLeiauteCargaVT::Seturn ? "Não existe informação para gerar o arquivo!"
                                                                         : "Não Existe Informação Para Gerar o Aqrquivo!");
    return;
  }
  try {
    ValidarLinhas();
  } catch (const pl::Exception& e) {
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
    return;
  }
  PrepararNomeArquivo();
  ConfigurarGeradorArquivo();
  pl::TnFraProgresso* progresso = &GetProgresso();
  GeneratorFile()->SetProgresso([progresso] { progresso->IncProgressoTotal(); }, true);
  const bool seturn = FLeiaute == TnLeiauteCargaVT::Seturn;
  // TransFácil lines are fixed-width columns and Seturn's output is XML, so neither takes a
  // separator; Ótimo and Metrocard fields are split by semicolons.
  GeneratorFile()->SetSeparator(FLeiaute == TnLeiauteCargaVT::TransFacil || seturn ? "" : ";");
  if (seturn) GeneratorFile()->SetOutputKind(pl::okXML);
  CriarLayout();
  // The callbacks start from the current row, so rows before it would be missing from the file if
  // the cursor stood elsewhere.
  FCursor->First();
  GeneratorFile()->Open();
  progresso->ConfigurarProgressoTotal(*FCursor);
  try {
    GeneratorFile()->Generate();
    // Closed inside the try, so an error while finishing the file is reported as a failure and not
    // followed by the success message.
    GeneratorFile()->Close();
    if (metro) FAvisos->Listar(GetMsgTreeLista());
    // With card errors the Metrocard file has already been written and closed; the failure message
    // still gives its path. The success message leaves the path out in the cloud.
    if (metro && FAvisos->FTemErros)
      MsgTree(pl::ntMsgErro, "Processo concluído com falha: " + PastaDestino() + FNomeArquivo);
    else
      MsgTree(pl::ntMsgConfirmacao, "Processo concluído com sucesso! " +
                                        (pl::EhCloud() ? std::string() : PastaDestino() + FNomeArquivo));
  } catch (const std::exception& e) {
    // A second error while closing is dropped, so the message below shows the one that stopped the
    // generation.
    try {
      GeneratorFile()->Close();
    } catch (...) {
    }
    if (metro) FAvisos->Listar(GetMsgTreeLista());
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
  }
}

// Only the four concrete layouts are registered; the base class has a protected constructor and
// needs a layout from a subclass.
PL_REGISTER_CLASS(TnMoxDPVTTransFacil);
PL_REGISTER_CLASS(TnMoxDPVTOtimoOnLine);
PL_REGISTER_CLASS(TnMoxDPVTMetrocard);
PL_REGISTER_CLASS(TnMoxDPVTSeturn);
