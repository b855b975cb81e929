/*
 * Writes the text files that carry employee registrations (cadastro) and transport-voucher orders
 * (pedido) in the Passe Fácil and Prodata layouts, with FLeiaute choosing the query, file name,
 * columns and delimiter. Executar loads the rows into FCurDados, prepares the generator and then
 * lets it pull the data: the callbacks set in CriarRecords fill one header and then one detail
 * line per row. Those callbacks read whatever row FCurDados stands on, so the cursor has to be on
 * the first row before Generate and must live as long as the generator. Column aliases in the SQL,
 * field names in CriarRecords and the names used in ProcessarRecordsDetail have to stay in step.
 */
#include "staffdesk/providerfiles/transport/nMoxDPExportPasseFacilProdata.h"

#include <cmath>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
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

using L = TnLeiautePasseFacilProdata;

namespace {

// A blank parameter becomes date 0 instead of a conversion error. DateOf drops any time part, so
// the period bounds are whole days.
pl::TDateTime DataParam(const std::string& t) {
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}

// Items shared by both forms, kept in a macro so that the two arrays can't drift apart. The
// aliases are the keys that CarregarDados and PrepararNomeArquivo pass to Param, so renaming one
// here means renaming it there. The last item has no trailing comma because the arrays add their
// own.
#define PF_ITENS_COMUNS                                                              \
  {.Alias = "pCodigoGrupoProc",                                                      \
   .Caption = "Grupo Processamento",                                                 \
   .Consult = "nmoxDCGrupoProcessam",                                                \
   .Hint = "Código do Grupo de Processamento",                                       \
   .Tipo = pl::TnTipoValor::Inteiro},                                                \
      {.Alias = "pCodigoEmp",                                                        \
       .Caption = "Código Empresa",                                                  \
       .Dicionario = "CodigoEmpresa",                                                \
       .ConsultMultSelect = true,                                                    \
       .Hint = "Informe o código empresa"},                                          \
      {.Alias = "pCodigoEstab",                                                      \
       .Caption = "Filial",                                                          \
       .Dicionario = "CodigoEstab",                                                  \
       .ConsultMultSelect = true,                                                    \
       .Hint = "Informe o Código da Filial"},                                        \
      {.Alias = "pCodigoFunc",                                                       \
       .Caption = "Contrato do Funcionário",                                         \
       .Dicionario = "CodigoFuncContr",                                              \
       .ConsultMultSelect = true,                                                    \
       .Hint = "Informe o Contrato do Funcionário"},                                 \
      {.Alias = "pCodigoOutEmp",                                                     \
       .Caption = "",                                                                \
       .Dicionario = "CodigoOutEmp",                                                 \
       .ConsultMultSelect = true,                                                    \
       .Tipo = pl::TnTipoValor::Intervalo},                                          \
      {.Alias = "pCodigoEscVt",                                                      \
       .Caption = "",                                                                \
       .ConsultMultSelect = true,                                                    \
       .Tipo = pl::TnTipoValor::Intervalo},                                          \
  {                                                                                  \
    .Alias = "pDiretorio", .Caption = "Pasta Destino", .Dicionario = "DICDIRETORIO", \
    .Hint = "Informe o destino do arquivo", .Requerid = true                         \
  }

// Here the period selects contracts by admission date (FC.DATAADM), and it also decides which
// voucher schedule of the employee is used.
const pl::ParamItemDef kFormCadastro[] = {
    {.Alias = "pDataInicial",
     .Caption = "Data Inicial Admissão",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Inicial da Admissão",
     .Requerid = true},
    {.Alias = "pDataFinal",
     .Caption = "Data Final Admissão",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Final da Admissão",
     .Requerid = true},
    PF_ITENS_COMUNS,
};

// Same aliases as the registration form, but the period now selects voucher days (QDET.DATA), not
// admissions.
const pl::ParamItemDef kFormPedido[] = {
    {.Alias = "pDataInicial",
     .Caption = "Data Inicial Pedido",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Inicial do Pedido",
     .Requerid = true},
    {.Alias = "pDataFinal",
     .Caption = "Data Final Pedido",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data Final do Pedido",
     .Requerid = true},
    PF_ITENS_COMUNS,
};
#undef PF_ITENS_COMUNS

// Registers one menu action for a class. A negative ordem leaves MenuIndex as NovaAction set it;
// the registration actions pass -1 and the order actions pass 20.
void Acao(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e, const char* categoria,
          const char* caption, int ordem) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = categoria;
  a.SetCaption(caption);
  if (ordem >= 0) a.MenuIndex = ordem;
}

const char* const kPassefacil = "110 Arquivos\\20 Benefício\\20 Passe Fácil";
const char* const kProdata = "110 Arquivos\\20 Benefício\\30 Prodata";

// The latest transfer of the contract not after the final date.
const char* const kUltimaTransf =
    " AND FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2 WHERE FL2.CODIGOEMPRESA = "
    "FC.CODIGOEMPRESA AND FL2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FL2.DATATRANSF <= :PDATAFINAL)";

}  // namespace

void TnMoxDPExportPasseFacilCadastro::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                       const pl::TnNotifyEvent& e) {
  Acao(c, l, e, kPassefacil, "Cadastro - Passe Fácil", -1);
}
void TnMoxDPExportPasseFacilPedido::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                     const pl::TnNotifyEvent& e) {
  Acao(c, l, e, kPassefacil, "Pedidos - Passe Fácil", 20);
}
void TnmoxDPExportPedidoVtProdataCadastro::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                            const pl::TnNotifyEvent& e) {
  Acao(c, l, e, kProdata, "Cadastro - Prodata", -1);
}
void TnmoxDPExportPedidoVtProdataPedido::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                          const pl::TnNotifyEvent& e) {
  Acao(c, l, e, kProdata, "Pedidos - Prodata", 20);
}

// The returned span points at arrays with static storage, so it stays valid after the call.
std::span<const pl::ParamItemDef> TnMoxDPExportCartaoVtBase::FormParams() const {
  if (Cadastro()) return kFormCadastro;
  return kFormPedido;
}

// Both registration layouts share one caption, while orders are told apart by layout. The message
// tree is switched on because Executar and AvisarSaldo report their results through MsgTree.
void TnMoxDPExportCartaoVtBase::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = Cadastro()                                   ? "Cadastro"
                 : FLeiaute == L::PedidoPasseFacil ? "Pedidos Passe Fácil"
                                                              : "Pedidos Prodata";
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// Turns an amount into its digits in cents by formatting it with two fixed decimals and then
// removing the separators: 1234.5 is formatted with a thousands and a decimal separator and ends
// as "123450". The two decimals must stay in the mask, or 9.00 would come out as "9" and not
// "900".
std::string TnMoxDPExportCartaoVtBase::DigitosCentavos(double valor) {
  return pl::LimparStrToInteger(pl::FormatFloat("#,##0.00", valor));
}

// Spreads what the card balance does not cover over the days, rounded to three places: total
// 220.00, balance 20.00 and 22 days give 200 / 22 = 9.091. The result is negative when the balance
// exceeds the total; ProcessarRecordsDetail turns that into zero.
double TnMoxDPExportCartaoVtBase::ValorDiarioProdata(double total, double saldo, double dias) {
  return pl::RoundValor(pl::Dividir(total - saldo, dias), 3);
}

// Reads from the current row of FCurDados and gives an empty string for null, so text columns need
// no null check of their own.
std::string TnMoxDPExportCartaoVtBase::Coluna(const char* nome) const {
  pl::TField* f = FCurDados->FieldByName(nome);
  return f->IsNull() ? std::string() : f->AsString();
}

// Builds one of two queries and leaves the result in FCurDados. Both take the same two date
// parameters and end their WHERE with the same filter text, so a table alias used in the filter
// must exist in the query that receives it.
void TnMoxDPExportCartaoVtBase::CarregarDados() {
  // The processing group and the chosen companies are merged into a single company filter. A blank
  // or non-numeric group counts as 0.
  const std::string filtroEmpresa = pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0),
                                                             pl::Trim(Param("pCodigoEmp")), true);
  const bool cadastro = Cadastro();
  // Q exists only in the order query and FEVT only in the registration query, hence the two
  // conditional column names. FL, FC and LP are joined in both. The text is appended straight
  // after a complete condition, so each piece has to bring its own AND.
  const std::string filtro = pl::FilterInterval(cadastro ? "FC.CODIGOEMPRESA" : "Q.CODIGOEMPRESA", filtroEmpresa) +
                             pl::FilterInterval("FL.CODIGOESTAB", pl::Trim(Param("pCodigoEstab"))) +
                             pl::FilterInterval("FC.CODIGOFUNCCONTR", pl::Trim(Param("pCodigoFunc"))) +
                             pl::FilterInterval(cadastro ? "FEVT.CODIGOESCVT" : "Q.CODIGOESCVT",
                                                pl::Trim(Param("pCodigoEscVt"))) +
                             pl::FilterInterval("LP.CODIGOOUTEMP", pl::Trim(Param("pCodigoOutEmp")));
  std::string sql;
  if (cadastro) {
    // Passe Fácil requires a street type, so an employee without one is left out of its file.
    // Prodata uses a left join and keeps that employee with an empty type.
    const bool inner = FLeiaute == L::CadastroPasseFacil;
    const std::string logradouro = "TIPOLOGRADOURO TL ON TL.CODIGOTIPOLOGR = FP.CODIGOTIPOLOGR ";
    // Returns one row per transport line of the schedule, not per employee: someone with two lines
    // gets two rows, each with its own VLRDIARIO, such as 2 uses x 4.50 = 9.00. The DEPENDENTE
    // join is an inner one, so a contract without a matching dependant yields no row. The schedule
    // is one that starts within the period or the latest that started before it, and the fare is
    // the newest one dated no later than the admission.
    sql = "SELECT FP.CPFFUNC, FP.NOMEFUNC, FP.DATANASC, FC.CODIGOFUNCCONTR, D.NOMEDEPEND, "
          "VTD.QTDEUTIL * VL.VALOR AS VLRDIARIO, FC.NUMEROCARTAOVT, FP.ENDERECO AS ENDERFUNC, "
          "TL.DESCRTIPOLOGR AS DESCRTIPOLOGRAD, FP.NUMEROENDER, FP.COMPLENDER, FP.BAIRRO AS BAIRROFUNC, "
          "FP.SIGLAESTADO, FP.CEP AS CEPFUNC, M.NOMEMUNIC, FP.NUMERORG "
          "FROM FUNCPESSOA FP JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA " +
          (inner ? "JOIN " + logradouro : std::string()) +
          "JOIN DEPENDENTE D ON D.CODIGOEMPRESA = FC.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
          "AND D.PARENTESCO = 3 AND D.SEXO = '2' "
          "JOIN FUNCESCALAVALETRANSP FEVT ON FEVT.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FEVT.CODIGOFUNCCONTR = "
          "FC.CODIGOFUNCCONTR AND (FEVT.DATAINICIAL BETWEEN :PDATAINICIAL AND :PDATAFINAL OR FEVT.DATAINICIAL = "
          "(SELECT MAX(F2.DATAINICIAL) FROM FUNCESCALAVALETRANSP F2 WHERE F2.CODIGOEMPRESA = FC.CODIGOEMPRESA "
          "AND F2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND F2.DATAINICIAL < :PDATAINICIAL)) "
          "JOIN ESCALAVTDET VTD ON VTD.CODIGOESCVT = FEVT.CODIGOESCVT "
          "JOIN LINHATRANSP LP ON LP.CODIGOLINHAVT = VTD.CODIGOLINHAVT "
          "JOIN VALORLINTRANSP VL ON VL.CODIGOLINHAVT = VTD.CODIGOLINHAVT "
          "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR " +
          (inner ? std::string() : "LEFT JOIN " + logradouro) +
          "LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = FP.SIGLAESTADO AND M.CODIGOMUNIC = FP.CODIGOMUNIC "
          "WHERE FC.DATAADM BETWEEN :PDATAINICIAL AND :PDATAFINAL" +
          kUltimaTransf +
          " AND VL.DATA = (SELECT MAX(VL2.DATA) FROM VALORLINTRANSP VL2 WHERE VL2.CODIGOLINHAVT = "
          "VL.CODIGOLINHAVT AND VL2.DATA <= FC.DATAADM)" +
          filtro + " ORDER BY FP.NOMEFUNC, FC.CODIGOFUNCCONTR, VTD.CODIGOLINHAVT";
  } else {
    // The two order layouts group differently. With 44 passes at 4.50 and 10 at 6.00 spread over
    // 22 days, Passe Fácil gets two rows, (4.50, 44) and (6.00, 10), while Prodata gets one row
    // with 22 days and a total of 258.00. QTDDIA therefore holds passes in the first and distinct
    // days in the second, and VALORPASSE a unit fare in the first and a sum in the second. The
    // conditional column in SELECT must also appear in GROUP BY.
    const bool prodata = FLeiaute == L::PedidoProdata;
    sql = std::string("SELECT FP.CPFFUNC, FP.NOMEFUNC, ") +
          (prodata ? "Q.SALDOCARTAO, COUNT(DISTINCT QDET.DATA) AS QTDDIA, SUM(QDET.QTDEPASSE * QDET.VALORPASSE) "
                     "AS VALORPASSE "
                   : "QDET.VALORPASSE, SUM(QDET.QTDEPASSE) AS QTDDIA ") +
          "FROM QTDEVTRANSP Q JOIN QTDEVTRANSPDET QDET ON QDET.CODIGOEMPRESA = Q.CODIGOEMPRESA AND "
          "QDET.CODIGOFUNCCONTR = Q.CODIGOFUNCCONTR AND QDET.COMPET = Q.COMPET "
          "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = Q.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = Q.CODIGOFUNCCONTR "
          "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
          "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
          "JOIN ESCALAVTDET VTD ON VTD.CODIGOESCVT = Q.CODIGOESCVT AND VTD.CODIGOLINHAVT = QDET.CODIGOLINHAVT "
          "JOIN LINHATRANSP LP ON LP.CODIGOLINHAVT = VTD.CODIGOLINHAVT "
          "WHERE QDET.DATA BETWEEN :PDATAINICIAL AND :PDATAFINAL" +
          kUltimaTransf + filtro + " GROUP BY FP.CPFFUNC, FP.NOMEFUNC, " +
          (prodata ? "Q.SALDOCARTAO" : "QDET.VALORPASSE") + " ORDER BY FP.NOMEFUNC, FP.CPFFUNC, " +
          (prodata ? "Q.SALDOCARTAO" : "QDET.VALORPASSE");
  }
  // The initial date goes first, matching the order in which the two parameter names first appear
  // in both queries.
  FCurDados = pl::ExecutarSQL(sql, pl::VarArrayOf({pl::Variant::FromDate(DataParam(Param("pDataInicial"))),
                                                   pl::Variant::FromDate(DataParam(Param("pDataFinal")))}));
}

// Sets the destination folder and composes the name from a prefix and the two dates, for example
// "PedidoPasseFacil_entre_01032024_E_31032024.txt". The prefix table is indexed by the numeric
// value of FLeiaute, so its order has to follow the enum.
void TnMoxDPExportCartaoVtBase::PrepararNomeArquivo() {
  SetPastaDestino(PastaComBarra(Param("pDiretorio")));
  static const char* const kPrefixo[] = {"CadastroPasseFacil_Admissao_entre_", "CadastroVemTrabalhar_Admissao_entre_",
                                         "PedidoPasseFacil_entre_", "PedidoVemTrabalhar_entre_"};
  FNomeArquivo = std::string(kPrefixo[static_cast<int>(FLeiaute)]) +
                 pl::FormatDateTime("ddmmyyyy", DataParam(Param("pDataInicial"))) + "_E_" +
                 pl::FormatDateTime("ddmmyyyy", DataParam(Param("pDataFinal"))) + ".txt";
  if (!pl::ArquivoExiste(PastaDestino() + FNomeArquivo)) return;
  // The result is the index of the button, so 2 is "Não". Both "Sim" answers simply continue,
  // since one run writes a single file. The exception for "Não" is raised before the generator is
  // opened and outside the try block of Executar, so it reaches the caller of Executar.
  const int r = pl::nMessageDlg(pl::infoMSubistituirArquivoDestino(FNomeArquivo), pl::mtConfirmation,
                                {"Sim", "Sim para todos", "Não"}, 0, 2);
  if (r == 2) throw pl::Exception(pl::erroMGravarcaoArquivoDestinoCancelada(FNomeArquivo));
}

// Declares the file structure and its callbacks; no data is read until Generate runs. The order in
// which fields are created is the order of the columns, so a new field has to be inserted at its
// place in the layout.
void TnMoxDPExportCartaoVtBase::CriarRecords() {
  auto& recs = GeneratorFile()->GetRecords();
  pl::TRecord* header = recs.CreateRecord("Header");
  header->CreateFieldToString("Versão", 4, '\0');
  header->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) {
    r->FieldByName("Versão")->SetAsString(FLeiaute == L::CadastroPasseFacil ? "0100"
                                          : FLeiaute == L::CadastroProdata  ? "0500"
                                                                            : "0200");
  });
  // Stops after one header. The detail lines hang below it, so a second header would bring them
  // along again.
  header->SetOnNextRecord([](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = false; });

  pl::TRecord* d = header->GetRecords().CreateRecord("Detalhe");
  if (Cadastro()) {
    const bool prodata = Prodata();
    // The Passe Fácil registration has no delimiter, so space filling is what keeps its columns in
    // position. The Prodata layout is separated by "|" and passes '\0' as the fill instead.
    const char f = prodata ? '\0' : ' ';
    // ProcessarRecordsDetail never assigns this field: the constant comes from the fill character
    // of a one-character column. TIPOINSCR below works the same way.
    if (prodata) d->CreateFieldToString("TIPODOC", 1, '6');
    d->CreateFieldToString("CPFFUNC", 25, f);
    d->CreateFieldToString("NOMEFUNC", 100, f);
    d->CreateFieldToDate("DATANASC", "dd/mm/yyyy", 10)->SetFillChar(f);
    d->CreateFieldToString("CODIGOFUNCCONTR", 30, f);
    d->CreateFieldToString("NOMEDEPEND", 49, f);
    d->CreateFieldToNumeric("VLRDIARIO", 10);
    d->CreateFieldToString("NUMEROCARTAOVT", 13, f);
    d->CreateFieldToString("SIGLAESTADO", 2, f);
    d->CreateFieldToString("ENDERFUNC", 200, f);
    d->CreateFieldToString("NUMEROENDER", 15, f);
    d->CreateFieldToString("COMPLENDER", 50, f);
    d->CreateFieldToString("BAIRROFUNC", 100, f);
    d->CreateFieldToString("NOMEMUNIC", 100, f);
    d->CreateFieldToString("CEPFUNC", 8, f);
    if (prodata) d->CreateFieldToString("TIPOINSCR", 1, '1');
    d->CreateFieldToString("NUMERORG", 15, f);
  } else {
    d->CreateFieldToString("CPFFUNC", 25, '\0');
    // Quantity and value refuse an excess length, because a number cut to fit would order a
    // different amount. Four characters leave room for up to 9999.
    d->CreateFieldToString("QTDDIA", 4, '\0')->SetRecusarExcesso(true);
    d->CreateFieldToString("VALORPASSE", 18, '\0')->SetRecusarExcesso(true);
    d->CreateFieldToString("NOMEFUNC", 100, ' ');
  }
  d->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) { ProcessarRecordsDetail(r); });
  // Runs after a line has been filled, so the first detail uses the row the cursor already stands
  // on. Nothing here guards against an empty result; Executar returns before Generate in that
  // case.
  d->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    FCurDados->Next();
    mais = !FCurDados->Eof();
  });
}

// Copies the current row into the fields of one detail line. Each name set here must have been
// created by CriarRecords for the same kind of layout.
void TnMoxDPExportCartaoVtBase::ProcessarRecordsDetail(pl::TRecord* r) {
  auto campo = [r](const char* nome, const std::string& v) { r->FieldByName(nome)->SetAsString(v); };
  if (Cadastro()) {
    campo("CPFFUNC", pl::LimparStrToInteger(Coluna("CPFFUNC"), " "));
    campo("NOMEFUNC", pl::LimparAcentuacao(Coluna("NOMEFUNC")));
    pl::TField* nasc = FCurDados->FieldByName("DATANASC");
    // A missing birth date is written as empty text; converting the null would put a made-up date
    // in the file.
    if (nasc->IsNull())
      r->FieldByName("DATANASC")->SetAsString("");
    else
      r->FieldByName("DATANASC")->SetAsDateTime(nasc->AsDateTime());
    campo("CODIGOFUNCCONTR", Coluna("CODIGOFUNCCONTR"));
    campo("NOMEDEPEND", pl::LimparAcentuacao(Coluna("NOMEDEPEND")));
    pl::TField* diario = FCurDados->FieldByName("VLRDIARIO");
    // A null amount is treated as zero, and the value is written in cents without a separator:
    // 9.00 becomes "900".
    campo("VLRDIARIO", DigitosCentavos(diario->IsNull() ? 0.0 : diario->AsFloat()));
    campo("NUMEROCARTAOVT", pl::LimparStrToInteger(Coluna("NUMEROCARTAOVT")));
    campo("SIGLAESTADO", Coluna("SIGLAESTADO"));
    campo("ENDERFUNC", pl::LimparAcentuacao(Coluna("DESCRTIPOLOGRAD") + " " + Coluna("ENDERFUNC")));
    campo("NUMEROENDER", Coluna("NUMEROENDER"));
    campo("COMPLENDER", Coluna("COMPLENDER"));
    campo("BAIRROFUNC", Coluna("BAIRROFUNC"));
    campo("NOMEMUNIC", Coluna("NOMEMUNIC"));
    campo("CEPFUNC", pl::LimparStrToInteger(Coluna("CEPFUNC")));
    campo("NUMERORG", pl::LimparStrToInteger(Coluna("NUMERORG")));
    return;
  }
  campo("CPFFUNC", pl::LimparStrToInteger(Coluna("CPFFUNC")));
  campo("QTDDIA", pl::LimparStrToInteger(Coluna("QTDDIA")));
  pl::TField* passe = FCurDados->FieldByName("VALORPASSE");
  const double valor = passe->IsNull() ? 0.0 : passe->AsFloat();
  if (FLeiaute == L::PedidoProdata) {
    pl::TField* saldo = FCurDados->FieldByName("SALDOCARTAO");
    pl::TField* dias = FCurDados->FieldByName("QTDDIA");
    // For a total of 258.00, a balance of 38.00 and 22 days, x is 220 / 22 = 10.000 and the field
    // receives "1000".
    const double x = ValorDiarioProdata(valor, saldo->IsNull() ? 0.0 : saldo->AsFloat(),
                                        dias->IsNull() ? 0.0 : dias->AsFloat());
    // No operator credits a negative daily value: a balance that covers the period orders nothing.
    campo("VALORPASSE", DigitosCentavos(x < 0 ? 0.0 : x));
  } else {
    // Here VALORPASSE is the fare of one pass and QTDDIA the number of passes at that fare, so no
    // balance or division is involved.
    campo("VALORPASSE", DigitosCentavos(valor));
  }
  campo("NOMEFUNC", pl::LimparAcentuacao(Coluna("NOMEFUNC")));
}

// Warns about employees whose card balance is above the ordered total; it changes no data, as the
// zero value itself is applied in ProcessarRecordsDetail. It may run only for the Prodata order,
// the one query that selects SALDOCARTAO.
void TnMoxDPExportCartaoVtBase::AvisarSaldo() {
  for (FCurDados->First(); !FCurDados->Eof(); FCurDados->Next()) {
    pl::TField* saldo = FCurDados->FieldByName("SALDOCARTAO");
    pl::TField* passe = FCurDados->FieldByName("VALORPASSE");
    const double s = saldo->IsNull() ? 0.0 : saldo->AsFloat();
    const double v = passe->IsNull() ? 0.0 : passe->AsFloat();
    // Compares whole cents, so binary noise in the doubles can't make two equal amounts look
    // different.
    if (std::llround(s * 100.0) > std::llround(v * 100.0))
      MsgTree(pl::ntMsgAviso, "Funcionário " + Coluna("NOMEFUNC") + " (CPF " + Coluna("CPFFUNC") +
                                  "): o saldo do cartão (" + pl::FormatFloat("#####0.00", s) +
                                  ") cobre o valor pedido (" + pl::FormatFloat("#####0.00", v) +
                                  "); valor diário 0,00.");
  }
  // The loop ends past the last row, so the cursor is put back for whoever reads it next.
  FCurDados->First();
}

// The order matters: CriarGeradorArquivo has to come before the uses of GeneratorFile(), and the
// folder and file name are set before the generator is configured.
void TnMoxDPExportCartaoVtBase::PrepararGerador() {
  SetDelimitador(FLeiaute == L::CadastroPasseFacil ? "" : "|");
  CriarGeradorArquivo();
  PrepararNomeArquivo();
  ConfigurarGeradorArquivo();
  // The callback keeps a raw pointer, so the progress object must outlive the generator, which
  // TFim releases when Executar ends.
  pl::TnFraProgresso* progresso = &GetProgresso();
  GeneratorFile()->SetProgresso([progresso] { progresso->IncProgressoTotal(); }, true);
  CriarRecords();
}

// Runs the whole export. Errors while loading data or preparing the generator pass to the caller,
// while standard exceptions raised inside the try block below end as a message in the tree.
void TnMoxDPExportCartaoVtBase::Executar() {
  pl::TnDMDovodOroza::Executar();
  // Cleans up on each way out, including an exception from CarregarDados, when there may be no
  // generator yet; hence the null check. Errors from Close are swallowed because an exception
  // leaving a destructor would end the program. The generator is released before FCurDados, since
  // its callbacks read that cursor.
  struct TFim {
    TnMoxDPExportCartaoVtBase* t;
    ~TFim() {
      if (t->GeneratorFile()) {
        try {
          t->GeneratorFile()->Close();
        } catch (...) {
        }
      }
      t->GetProgresso().Esconder();
      t->SetGeneratorFile(nullptr);
      t->FCurDados.reset();
    }
  } fim{this};
  CarregarDados();
  PrepararGerador();
  // For this layout an empty result is reported as an error and returns before Open. The other
  // layouts reach the check inside the try block, after Open, and get an ordinary message.
  if (FLeiaute == L::CadastroProdata && FCurDados->IsEmpty()) {
    MsgTree(pl::ntMsgErro, "Não existe informações na base de dados para gerar o Arquivo");
    return;
  }
  GeneratorFile()->Open();
  GetProgresso().ConfigurarProgressoTotal(*FCurDados);
  try {
    if (FCurDados->IsEmpty()) {
      MsgTree(pl::ntMsgConfirmacao, "Não existe informação para gerar o arquivo!");
      return;
    }
    if (FLeiaute == L::PedidoProdata) AvisarSaldo();
    // Generate starts from the current row, so without this the export would depend on where
    // earlier code left the cursor.
    FCurDados->First();
    GeneratorFile()->Generate();
    // Closing here, and not only in TFim, lets a failure on close be reported as a failed run
    // before the success message is sent.
    GeneratorFile()->Close();
    // In the cloud the path is left out of the message; elsewhere it shows the full destination.
    MsgTree(pl::ntMsgConfirmacao,
            "Processo concluído com sucesso! " + (pl::EhCloud() ? std::string() : PastaDestino() + FNomeArquivo));
  } catch (const std::exception& e) {
    // The file is closed before the failure is reported, and an error from this second attempt is
    // ignored so that the original cause is the one shown.
    try {
      GeneratorFile()->Close();
    } catch (...) {
    }
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
  }
}

PL_REGISTER_CLASS(TnMoxDPExportPasseFacilCadastro);
PL_REGISTER_CLASS(TnmoxDPExportPedidoVtProdataCadastro);
PL_REGISTER_CLASS(TnMoxDPExportPasseFacilPedido);
PL_REGISTER_CLASS(TnmoxDPExportPedidoVtProdataPedido);
