/*
 * Builds a fixed-width text file that orders transport-voucher cards. Executar drives the run: it
 * reads the form into FParametrizacao, opens three cursors, describes the record layouts, and then
 * lets the generator pull data through the callbacks set in CriarRecords. The collaborator cursor
 * sets the pace, while FLinhaPessoa leads from its current row to the matching person row in
 * another cursor. Parameters must be read before the cursors open, and the cursors must stay open
 * until generation ends, because the callbacks read their current rows through the field maps.
 */
#include "staffdesk/providerfiles/transport/nMoxDPVTSodexo.h"

#include <cmath>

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

using pl::taLeftJustify;
using pl::taRightJustify;

namespace {

// Blank input gives 0, the same value an unset date has in TParametrizacao. DateOf drops a time
// part, so the period limits are whole days.
pl::TDateTime DataParam(const std::string& t) {
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}
// Blank or non-numeric input gives 0 instead of an error, and that 0 goes on to the queries and
// the file.
int InteiroParam(const std::string& t) { return pl::StrToIntDef(pl::Trim(t), 0); }
std::string Texto(const pl::MapField& f) { return f->IsNull() ? std::string() : f->AsString(); }
// Null counts as 0. The value is read as floating point and rounded, so 41.9999999 becomes 42.
// Building FLinhaPessoa and looking up in it both use this function, which keeps their keys equal.
long long Inteiro(const pl::MapField& f) {
  return f->IsNull() ? 0 : static_cast<long long>(std::llround(f->AsFloat()));
}
// Upper case without accents.
std::string Maiusculo(const std::string& s) { return pl::UpperCase(pl::LimparAcentuacao(s)); }
// Null and the zero date both give empty text, so a missing date is not written as a real day.
// Other dates give eight digits, the width of the date fields.
std::string Data(const pl::MapField& f) {
  return f->IsNull() || f->AsDateTime() == 0 ? std::string() : pl::FormatDateTime("ddmmyyyy", f->AsDateTime());
}

// Each Alias is the key that LerParametros passes to Param, so a rename here must be matched
// there. The establishment, contract, other-company and scale entries are optional because they
// only narrow the queries. CtrlNameValues pairs a caption with the code it stands for: Segunda Via
// yields 7.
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
    {.Alias = "pDataPedido",
     .Caption = "Data Entrega Pedido",
     .Dicionario = "DICDATA",
     .Hint = "As Informações deste campo será informado na Seq 10.",
     .Requerid = true},
    {.Alias = "pDataCredito", .Caption = "Data Crédito Cartão", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pCodigoCliente", .Caption = "Código Cliente", .Dicionario = "DICINTERGER", .Requerid = true},
    {.Alias = "pCodDepto", .Caption = "Código Departamento", .Dicionario = "DICTEXTO", .Requerid = true},
    {.Alias = "pDescrDepto", .Caption = "Nome Departamento", .Dicionario = "DICTEXTO", .Requerid = true},
    {.Alias = "pNumPedido", .Caption = "Número do Pedido", .Dicionario = "DICINTEIRO4", .Requerid = true},
    {.Alias = "pTipoPedido",
     .Caption = "Tipo Pedido",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues =
         "Pedido Normal=1;Segunda Via=7;Pedido de cancelamento por demissão=11;Segunda Via por Erro no "
         "nome impresso no cartão=12;Segunda via por perda ou roubo=21;Primeira via Sem Crédito=23",
     .Requerid = true},
    {.Alias = "pSeqArq",
     .Caption = "Número de Seqüência do Arquivo",
     .Dicionario = "DICINTEIRO6",
     .Hint = "Número de Seqüência do Arquivo",
     .Requerid = true},
    {.Alias = "pVersaoArq", .Caption = "Versão do Arquivo", .Dicionario = "DICINTEIRO2", .Requerid = true},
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
    {.Alias = "pCodigoEscalaBeneficio", .Caption = "", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pDiretorio",
     .Caption = "Pasta Destino",
     .Dicionario = "DICDIRETORIO",
     .Hint = "Informe o destino do arquivo",
     .Requerid = true},
};

}  // namespace

// Needs CodigoCliente, DataEntregaPedido and PastaDestino to be filled in already. The name holds
// only the client and the delivery month, so a second order for the same client and month gets the
// same name and brings up the replace question.
void TParametrizacao::PrepararNomeArquivo() {
  NomeArquivo = "SDXV5_" + std::to_string(CodigoCliente) + "_" + pl::FormatDateTime("mmyyyy", DataEntregaPedido) +
                ".TXT";
  // Folder and name are joined directly, here and in the success message of Executar, so the
  // folder must end in its separator.
  PastaDestino = PastaComBarra(PastaDestino);
  if (!pl::ArquivoExiste(PastaDestino + NomeArquivo)) return;
  // The answer is the index of the button: 0 and 1 both go on and accept the replacement, while 2
  // is "Não" and raises an exception. That exception leaves LerParametros before this run has a
  // generator or a cursor.
  const int r = pl::nMessageDlg(pl::infoMSubistituirArquivoDestino(NomeArquivo), pl::mtConfirmation,
                                {"Sim", "Sim para todos", "Não"}, 0, 2);
  if (r == 2) throw pl::Exception(pl::erroMGravarcaoArquivoDestinoCancelada(NomeArquivo));
}

void TnMoxDPVTSodexo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\20 Benefício";
  a.SetCaption("VT Sodexo");
  a.MenuIndex = 310;
}

// The span points at a static table, so it stays valid after the call.
std::span<const pl::ParamItemDef> TnMoxDPVTSodexo::FormParams() const { return kForm; }

// Executar reports its outcome through MsgTree, so the message tree is switched on here, before
// the base class goes on with the form.
void TnMoxDPVTSodexo::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "VT Sodexo";
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// Codes are compared as trimmed text. Four codes share C, and whatever has no case of its own,
// including the empty text of a null column, falls to S. For example, 8 with spaces around it
// gives C, and 1 gives S.
std::string TnMoxDPVTSodexo::EstadoCivilSodexo(const std::string& codigo) {
  const std::string c = pl::Trim(codigo);
  if (c == "2" || c == "7" || c == "8" || c == "9") return "C";
  if (c == "3") return "D";
  if (c == "4") return "V";
  return "S";
}

std::string TnMoxDPVTSodexo::ValorBilheteSodexo(double valor) {
  return pl::LimparStrToAlphaNumeric(pl::FloatToStr(valor));
}

// Fills FParametrizacao before the rest of the run uses it. It throws when the user refuses to
// replace an existing file.
void TnMoxDPVTSodexo::LerParametros() {
  TParametrizacao& p = FParametrizacao;
  // Starting from the defaults keeps values of an earlier run, such as the old file name, from
  // being carried over.
  p = TParametrizacao{};
  p.DataInicial = DataParam(Param("pDataInicial"));
  p.DataFinal = DataParam(Param("pDataFinal"));
  p.DataEntregaPedido = DataParam(Param("pDataPedido"));
  p.DataCreditoCartao = DataParam(Param("pDataCredito"));
  p.CodigoCliente = InteiroParam(Param("pCodigoCliente"));
  p.CodigoDepartamento = pl::Trim(Param("pCodDepto"));
  p.NomeDepartamento = pl::Trim(Param("pDescrDepto"));
  p.NumeroPedido = InteiroParam(Param("pNumPedido"));
  p.TipoPedido = InteiroParam(Param("pTipoPedido"));
  p.NumeroSequenciaArquivo = InteiroParam(Param("pSeqArq"));
  p.VersaoArquivo = InteiroParam(Param("pVersaoArq"));
  p.CodigoEmpresa = InteiroParam(Param("pCodigoEmp"));
  p.Filial = pl::Trim(Param("pCodigoEstab"));
  p.CodigoFuncContr = pl::Trim(Param("pCodigoFunc"));
  p.OutraEmpresa = pl::Trim(Param("pCodigoOutEmp"));
  p.EscalaValeTransporte = pl::Trim(Param("pCodigoEscalaBeneficio"));
  p.PastaDestino = PastaComBarra(Param("pDiretorio"));
  // Must follow the assignments above, because the name and the existence test use the client
  // code, the delivery date and the folder.
  p.PrepararNomeArquivo();
  SetPastaDestino(p.PastaDestino);
}

// Opens the three result sets and indexes the person rows. The filters come from FParametrizacao,
// so LerParametros must have run.
void TnMoxDPVTSodexo::AbrirCursores() {
  const TParametrizacao& p = FParametrizacao;
  const std::string empresa = std::to_string(p.CodigoEmpresa);
  // The inner joins to MUNICIPIO and CFGESTABMOX drop establishments that lack either, so this
  // cursor can be empty even for an existing company; a missing street type only gives a null. The
  // ORDER BY matters: the company and delivery lines use the first row, so with several
  // establishments chosen, the first code in order supplies both.
  FCursorIdentificacaoEmpresa = pl::ExecutarSQL(
      "SELECT EST.CODIGOEMPRESA, EST.CODIGOESTAB, EST.NOMEESTAB, MUN.NOMEMUNIC, "
      "LOG.DESCRTIPOLOGR AS DESCRTIPOLOGRAD, EST.ENDERESTAB AS ENDERECOESTAB, EST.NUMENDERESTAB, "
      "EST.COMPLENDERESTAB, EST.BAIRROENDERESTAB, CFG.NOMEPREPOSTO, EST.SIGLAESTADO, EST.CEPENDERESTAB "
      "FROM ESTAB EST JOIN MUNICIPIO MUN ON MUN.CODIGOMUNIC = EST.CODIGOMUNIC AND MUN.SIGLAESTADO = "
      "EST.SIGLAESTADO "
      "LEFT JOIN TIPOLOGRADOURO LOG ON LOG.CODIGOTIPOLOGR = EST.CODIGOTIPOLOGR "
      "JOIN CFGESTABMOX CFG ON CFG.CODIGOEMPRESA = EST.CODIGOEMPRESA AND CFG.CODIGOESTAB = EST.CODIGOESTAB "
      "WHERE EST.CODIGOEMPRESA = :PCODIGOEMPRESA" +
          pl::FilterInterval("EST.CODIGOESTAB", p.Filial) + " ORDER BY EST.CODIGOEMPRESA, EST.CODIGOESTAB",
      pl::VarArrayOf({pl::Variant(static_cast<long long>(p.CodigoEmpresa))}));
  // The map is obtained from the cursor and reads its current row, so the pointer is of use only
  // while the cursor lives.
  FMapEmpresa = &FCursorIdentificacaoEmpresa->Map<TMapVTSodexoEmpresa>();

  // One row per contract and transport line, split further when card number, OUTRASINF, quantity
  // or value differ. COUNT(DISTINCT QVTD.DATA) counts a date once even if the joins repeat it. The
  // MAX subqueries pick the workplace and job in force on the final date: with transfers on day 1
  // and day 40 and a period ending on day 31, day 1 is used. PDATAFINAL occurs three times, yet
  // the array holds one value per distinct name. A filter on OEMP.CODIGOOUTEMP also removes rows
  // without another company, since null fails the comparison.
  FCursorInformacoesColaborador = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, C.DESCRCARGO, LP.CODIGOLINHAVT, FC.NUMEROCARTAOVT, "
      "OEMP.OUTRASINF, EVTD.QTDEUTIL, VLT.VALOR, COUNT(DISTINCT QVTD.DATA) AS QTDEDIA "
      "FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "JOIN FUNCCARGO FCARGO ON FCARGO.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FCARGO.CODIGOFUNCCONTR = "
      "FC.CODIGOFUNCCONTR "
      "JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = FL.CODIGOESTAB "
      "JOIN QTDEVTRANSP QVT ON QVT.CODIGOEMPRESA = FC.CODIGOEMPRESA AND QVT.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "JOIN ESCALAVTDET EVTD ON EVTD.CODIGOESCVT = QVT.CODIGOESCVT "
      "JOIN LINHATRANSP LP ON LP.CODIGOLINHAVT = EVTD.CODIGOLINHAVT "
      "JOIN VALORLINTRANSP VLT ON VLT.CODIGOLINHAVT = LP.CODIGOLINHAVT "
      "JOIN QTDEVTRANSPDET QVTD ON QVTD.CODIGOEMPRESA = QVT.CODIGOEMPRESA AND QVTD.CODIGOFUNCCONTR = "
      "QVT.CODIGOFUNCCONTR AND QVTD.CODIGOLINHAVT = LP.CODIGOLINHAVT AND QVTD.COMPET = QVT.COMPET "
      "LEFT JOIN OUTRAEMPEMP OEMP ON OEMP.CODIGOEMPRESA = QVT.CODIGOEMPRESA AND OEMP.CODIGOOUTEMP = "
      "LP.CODIGOOUTEMP "
      "JOIN ORGANOGRAMA ORG ON ORG.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ORG.CODIGOESTAB = FL.CODIGOESTAB AND "
      "ORG.CLASSIFORGAN = FL.CLASSIFORGAN "
      "JOIN CARGO C ON C.CODIGOCARGO = FCARGO.CODIGOCARGO "
      "WHERE QVTD.DATA BETWEEN :PDATAINICIAL AND :PDATAFINAL "
      "AND FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2 WHERE FL2.CODIGOEMPRESA = "
      "FC.CODIGOEMPRESA AND FL2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FL2.DATATRANSF <= :PDATAFINAL) "
      "AND FCARGO.DATAINICIAL = (SELECT MAX(FC2.DATAINICIAL) FROM FUNCCARGO FC2 WHERE FC2.CODIGOEMPRESA = "
      "FC.CODIGOEMPRESA AND FC2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FC2.DATAINICIAL <= :PDATAFINAL)" +
          pl::FilterInterval("FC.CODIGOEMPRESA", empresa) + pl::FilterInterval("ES.CODIGOESTAB", p.Filial) +
          pl::FilterInterval("FC.CODIGOFUNCCONTR", p.CodigoFuncContr) +
          pl::FilterInterval("OEMP.CODIGOOUTEMP", p.OutraEmpresa) +
          pl::FilterInterval("EVTD.CODIGOESCVT", p.EscalaValeTransporte) +
          " GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, C.DESCRCARGO, LP.CODIGOLINHAVT, FC.NUMEROCARTAOVT, "
          "OEMP.OUTRASINF, EVTD.QTDEUTIL, VLT.VALOR ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, "
          "LP.CODIGOLINHAVT, VLT.VALOR",
      pl::VarArrayOf({pl::Variant::FromDate(p.DataInicial), pl::Variant::FromDate(p.DataFinal)}));
  // The ORDER BY of this cursor is also the order of the collaborator lines in the file: by
  // contract, then by transport line.
  FMapColaborador = &FCursorInformacoesColaborador->Map<TMapVTSodexoInformacoesColaborador>();

  // Not narrowed by establishment or period; the collaborator rows pick the persons they need
  // through FLinhaPessoa. The inner joins leave out persons without a street type or city. The
  // left join to DEPENDENTE supplies the name written as NomeMae and gives one row per match, so a
  // contract can appear more than once.
  FCursorInformacoesFuncPessoa = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, FP.DATANASC, FP.CPFFUNC, FP.SEXO, FP.NUMERORG, "
      "FP.SIGLAESTADORG, FP.EMISSRG, FP.CODIGOORGAOEMISSORRG, ORG.SIGLAORGAOEMISSOR, "
      "LOG.DESCRTIPOLOGR AS DESCRTIPOLOGRAD, FP.ENDERECO AS ENDERFUNC, FP.NUMEROENDER, FP.COMPLENDER, "
      "FP.BAIRRO AS BAIRROFUNC, FP.CODIGOMUNIC, M.NOMEMUNIC, FP.SIGLAESTADO, FP.CEP AS CEPFUNC, FP.ENDERELETR, "
      "FP.DDDCELULAR, FP.DDDFONE, FP.NUMEROCELULAR, FP.NUMEROFONE, FP.ESTADOCIVIL, DEP.NOMEDEPEND "
      "FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN TIPOLOGRADOURO LOG ON LOG.CODIGOTIPOLOGR = FP.CODIGOTIPOLOGR "
      "JOIN MUNICIPIO M ON M.SIGLAESTADO = FP.SIGLAESTADO AND M.CODIGOMUNIC = FP.CODIGOMUNIC "
      "LEFT JOIN DEPENDENTE DEP ON DEP.CODIGOEMPRESA = FC.CODIGOEMPRESA AND DEP.CODIGOFUNCCONTR = "
      "FC.CODIGOFUNCCONTR AND DEP.PARENTESCO = 3 AND DEP.SEXO = '2' "
      "LEFT JOIN ORGAOEMISSOR ORG ON ORG.CODIGOORGAOEMISSOR = FP.CODIGOORGAOEMISSORRG" +
          pl::MontarWhere(pl::FilterInterval("FC.CODIGOEMPRESA", empresa, pl::tiNumeric, 0, false) +
                          pl::FilterInterval("FC.CODIGOFUNCCONTR", p.CodigoFuncContr)) +
          " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, DEP.NOMEDEPEND",
      pl::Variant());
  FMapPessoa = &FCursorInformacoesFuncPessoa->Map<TMapVTSodexoInformacoesFuncPessoa>();
  // The index is a member and would otherwise keep row numbers of the previous run. emplace
  // ignores a key that is already present, so the first row of a contract wins: if contract 10 has
  // dependents ANA and MARIA on rows 4 and 5, the order by NOMEDEPEND puts ANA first, row 4 is
  // kept and row 5 is not used.
  FLinhaPessoa.clear();
  for (FCursorInformacoesFuncPessoa->First(); !FCursorInformacoesFuncPessoa->Eof();
       FCursorInformacoesFuncPessoa->Next())
    FLinhaPessoa.emplace(std::make_pair(Inteiro(FMapPessoa->CodigoEmpresa), Inteiro(FMapPessoa->CodigoFuncContr)),
                         FCursorInformacoesFuncPessoa->RecNo());
  // Generation starts from these positions. The callbacks never move the company cursor, so its
  // first row serves both lines that read it; the collaborator cursor is advanced by its own
  // callback.
  FCursorIdentificacaoEmpresa->First();
  FCursorInformacoesColaborador->First();
}

// Describes the four kinds of record and attaches their callbacks; no line is produced yet. Fields
// follow one another in the order of creation, so moving or resizing one shifts the columns after
// it. The Filler fields share one name and are not touched by the callbacks; they only take up
// width. The company, delivery and closing layouts each add up to 629 positions, the collaborator
// layout to 999.
void TnMoxDPVTSodexo::CriarRecords() {
  // The callbacks run later, inside Generate. Capturing p by reference still holds then, because
  // it refers to the member FParametrizacao and not to a local object.
  const TParametrizacao& p = FParametrizacao;
  auto& recs = GeneratorFile()->GetRecords();
  // Setting mais to false ends a record after a single line.
  auto umaVez = [](pl::TFilerFile*, pl::TRecord*, bool& mais) { mais = false; };

  pl::TRecord* emp = recs.CreateRecord("Identificação da Empresa");
  emp->CreateFieldToNumeric("TipoRegistro", 1);
  emp->CreateFieldToString("CodigoCliente", 8, ' ', taRightJustify);
  emp->CreateFieldToString("RazaoSocialCliente", 40, ' ', taRightJustify);
  emp->CreateFieldToNumeric("NumeroPedidoCliente", 6);
  emp->CreateFieldToNumeric("PeriodoReferencia", 6);
  emp->CreateFieldToNumeric("Administradora", 3);
  // Filled with zeros on the left, so order type 7 becomes 007.
  emp->CreateFieldToString("TipoPedido", 3, '0', taRightJustify);
  emp->CreateFieldToString("Filler", 1, ' ', taRightJustify);
  emp->CreateFieldToNumeric("DataGeracaoArquivo", 8);
  emp->CreateFieldToNumeric("DataEntregaPedido", 8);
  emp->CreateFieldToNumeric("DataParaCredito", 8);
  emp->CreateFieldToNumeric("NumeroSequencial", 6);
  emp->CreateFieldToNumeric("NumeroVersao", 2);
  emp->CreateFieldToString("Filler", 529, ' ', taRightJustify);
  // TipoRegistro tells the kinds of line apart: 0 here, 3 for delivery, 4 for a collaborator and 9
  // for the closing line.
  emp->SetOnNeedData([this, &p](pl::TFilerFile*, pl::TRecord* r, bool&) {
    r->FieldByName("TipoRegistro")->SetAsString("0");
    r->FieldByName("CodigoCliente")->SetAsString(std::to_string(p.CodigoCliente));
    r->FieldByName("RazaoSocialCliente")->SetAsString(Maiusculo(Texto(FMapEmpresa->NomeEstab)));
    r->FieldByName("NumeroPedidoCliente")->SetAsInteger(p.NumeroPedido);
    // The reference period is the month of the start date, whereas the file name uses the delivery
    // date, so the two months can differ.
    r->FieldByName("PeriodoReferencia")->SetAsString(pl::FormatDateTime("mmyyyy", p.DataInicial));
    r->FieldByName("Administradora")->SetAsString("005");
    r->FieldByName("TipoPedido")->SetAsString(std::to_string(p.TipoPedido));
    r->FieldByName("DataGeracaoArquivo")->SetAsString(pl::FormatDateTime("ddmmyyyy", pl::Now()));
    r->FieldByName("DataEntregaPedido")->SetAsString(pl::FormatDateTime("ddmmyyyy", p.DataEntregaPedido));
    r->FieldByName("DataParaCredito")->SetAsString(pl::FormatDateTime("ddmmyyyy", p.DataCreditoCartao));
    r->FieldByName("NumeroSequencial")->SetAsInteger(p.NumeroSequenciaArquivo);
    r->FieldByName("NumeroVersao")->SetAsInteger(p.VersaoArquivo);
  });
  emp->SetOnNextRecord(umaVez);

  // Created in the records of emp and not in recs, like the collaborator record below. Both
  // therefore belong under the company line, while the closing record is added to the outer list
  // after it.
  pl::TRecord* ent = emp->GetRecords().CreateRecord("Informações de Emtrega");
  ent->CreateFieldToNumeric("TipoRegistro", 1);
  ent->CreateFieldToString("Filler", 6, ' ', taRightJustify);
  ent->CreateFieldToString("CodigoDepto", 18, ' ', taLeftJustify);
  ent->CreateFieldToString("Filler", 12, ' ', taRightJustify);
  ent->CreateFieldToString("NomeDepto", 35, ' ', taLeftJustify);
  ent->CreateFieldToString("Filler", 5, ' ', taRightJustify);
  ent->CreateFieldToString("NomeRespDepto", 20, ' ', taLeftJustify);
  ent->CreateFieldToString("Filler", 14, ' ', taRightJustify);
  ent->CreateFieldToString("TipoLogradouro", 6, ' ', taLeftJustify);
  ent->CreateFieldToString("DescrLogradouro", 40, ' ', taLeftJustify);
  ent->CreateFieldToString("Numero", 8, ' ', taLeftJustify);
  ent->CreateFieldToString("Complemento", 20, ' ', taLeftJustify);
  ent->CreateFieldToString("Bairro", 15, ' ', taLeftJustify);
  ent->CreateFieldToString("Filler", 5, ' ', taRightJustify);
  ent->CreateFieldToString("Cidade", 20, ' ', taLeftJustify);
  ent->CreateFieldToString("Filler", 10, ' ', taRightJustify);
  ent->CreateFieldToString("Estado", 2, ' ', taLeftJustify);
  ent->CreateFieldToString("CEP", 8, ' ', taLeftJustify);
  ent->CreateFieldToString("Filler", 384, ' ', taLeftJustify);
  ent->SetOnNeedData([this, &p](pl::TFilerFile*, pl::TRecord* r, bool&) {
    const TMapVTSodexoEmpresa& m = *FMapEmpresa;
    r->FieldByName("TipoRegistro")->SetAsString("3");
    r->FieldByName("CodigoDepto")->SetAsString(p.CodigoDepartamento);
    r->FieldByName("NomeDepto")->SetAsString(Maiusculo(p.NomeDepartamento));
    r->FieldByName("NomeRespDepto")->SetAsString(Maiusculo(Texto(m.NomePreposto)));
    r->FieldByName("TipoLogradouro")->SetAsString(Maiusculo(Texto(m.DescrTipoLograd)));
    r->FieldByName("DescrLogradouro")->SetAsString(Maiusculo(Texto(m.EnderecoEstab)));
    r->FieldByName("Numero")->SetAsString(pl::UpperCase(pl::LimparStrToAlphaNumeric(Texto(m.NumEnderEstab))));
    r->FieldByName("Complemento")->SetAsString(Maiusculo(Texto(m.ComplEnderEstab)));
    r->FieldByName("Bairro")->SetAsString(Maiusculo(Texto(m.BairroEnderEstab)));
    r->FieldByName("Cidade")->SetAsString(Maiusculo(Texto(m.NomeMunic)));
    r->FieldByName("Estado")->SetAsString(Maiusculo(Texto(m.SiglaEstado)));
    // Punctuation is removed so that the postcode fits its eight positions: 12345-678 becomes
    // 12345678.
    r->FieldByName("CEP")->SetAsString(pl::UpperCase(pl::LimparStrToAlphaNumeric(Texto(m.CepEnderEstab))));
  });
  ent->SetOnNextRecord(umaVez);

  // Each row of the collaborator cursor gives its own line, so an employee with two transport
  // lines appears twice with the same personal data.
  pl::TRecord* col = emp->GetRecords().CreateRecord("Informações de Colaborador");
  col->CreateFieldToNumeric("TipoRegistro", 1);
  col->CreateFieldToString("Filler", 36, ' ', taRightJustify);
  col->CreateFieldToNumeric("MatriculaColaborador", 10);
  col->CreateFieldToString("NomeColaborador", 40, ' ', taLeftJustify);
  col->CreateFieldToString("Filler", 1, ' ', taRightJustify);
  col->CreateFieldToNumeric("DataNascimento", 8);
  col->CreateFieldToNumeric("CPFTitular", 11);
  col->CreateFieldToString("Sexo", 1, ' ', taLeftJustify);
  col->CreateFieldToString("CodigoProduto", 3, ' ', taRightJustify);
  col->CreateFieldToString("CodigoForma", 3, ' ', taRightJustify);
  col->CreateFieldToString("QtdeTaloes", 5, ' ', taRightJustify);
  col->CreateFieldToString("QtdeCheques", 2, ' ', taRightJustify);
  col->CreateFieldToString("ValorFacial", 12, ' ', taRightJustify);
  col->CreateFieldToString("Filler", 14, ' ', taRightJustify);
  col->CreateFieldToString("NomeColaboradorImp", 24, ' ', taLeftJustify);
  col->CreateFieldToString("FaixaSalarial", 2, ' ', taRightJustify);
  col->CreateFieldToString("Filler", 68, ' ', taRightJustify);
  col->CreateFieldToNumeric("NumeroRG", 10);
  col->CreateFieldToString("DigitoRG", 2, ' ', taRightJustify);
  col->CreateFieldToString("UFEmissorRG", 2, ' ', taLeftJustify);
  col->CreateFieldToNumeric("DataEmissaoRG", 8);
  col->CreateFieldToString("OrgaoEmissaoRG", 6, ' ', taLeftJustify);
  col->CreateFieldToString("Filler", 14, ' ', taRightJustify);
  col->CreateFieldToString("TipoLogradouro", 6, ' ', taLeftJustify);
  col->CreateFieldToString("DescrLogradouro", 40, ' ', taLeftJustify);
  col->CreateFieldToNumeric("Numero", 7);
  col->CreateFieldToNumeric("Complemento", 20);
  col->CreateFieldToString("Bairro", 15, ' ', taLeftJustify);
  col->CreateFieldToString("Filler", 5, ' ', taRightJustify);
  col->CreateFieldToString("Cidade", 20, ' ', taLeftJustify);
  col->CreateFieldToString("Filler", 10, ' ', taRightJustify);
  col->CreateFieldToString("Estado", 2, ' ', taLeftJustify);
  col->CreateFieldToNumeric("CEP", 8);
  col->CreateFieldToString("NomeMae", 40, ' ', taLeftJustify);
  col->CreateFieldToString("EstadoCivil", 1, ' ', taLeftJustify);
  col->CreateFieldToString("EMail", 50, ' ', taLeftJustify);
  col->CreateFieldToNumeric("DDD", 4);
  col->CreateFieldToNumeric("Telefone", 8);
  col->CreateFieldToString("Cargo", 40, ' ', taLeftJustify);
  col->CreateFieldToString("NumeroSIC", 16, ' ', taRightJustify);
  col->CreateFieldToString("Filler", 128, ' ', taRightJustify);
  col->CreateFieldToNumeric("QtdeDiasUteis", 3);
  col->CreateFieldToNumeric("CodigoOperadora", 4);
  col->CreateFieldToNumeric("CodigoLinha", 5);
  col->CreateFieldToNumeric("QtdePassesDia", 4);
  col->CreateFieldToNumeric("ValorBilhete", 11);
  col->CreateFieldToString("NumeroCartao", 16, ' ', taLeftJustify);
  // Four more voucher groups of 40 positions each (4 + 5 + 4 + 11 + 16). PreencherColaborador
  // fills only the group without a number, since a further transport line gets its own record;
  // these groups keep the layout at its full width.
  for (int n = 2; n <= 5; ++n) {
    const std::string s = std::to_string(n);
    col->CreateFieldToString("CodigoOperadora" + s, 4, ' ', taRightJustify);
    col->CreateFieldToString("CodigoLinha" + s, 5, ' ', taRightJustify);
    col->CreateFieldToString("QtdePassesDia" + s, 4, ' ', taRightJustify);
    col->CreateFieldToString("ValorBilhete" + s, 11, ' ', taRightJustify);
    col->CreateFieldToString("NumeroCartao" + s, 16, ' ', taRightJustify);
  }
  col->CreateFieldToString("Filler", 93, ' ', taRightJustify);
  col->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* r, bool&) { PreencherColaborador(r); });
  // Asks whether another line follows. The cursor is moved first and tested afterwards, so the
  // first row is used before this test; Executar makes sure that a first row exists.
  col->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    FCursorInformacoesColaborador->Next();
    mais = !FCursorInformacoesColaborador->Eof();
  });

  pl::TRecord* fim = recs.CreateRecord("Finalizador");
  fim->CreateFieldToNumeric("TipoRegistro", 1);
  fim->CreateFieldToString("Filler", 628, ' ', taRightJustify);
  fim->SetOnNeedData([](pl::TFilerFile*, pl::TRecord* r, bool&) { r->FieldByName("TipoRegistro")->SetAsString("9"); });
  fim->SetOnNextRecord(umaVez);
}

// Fills one line from two cursors: the current collaborator row and the person row with the same
// company and contract.
void TnMoxDPVTSodexo::PreencherColaborador(pl::TRecord* r) {
  const TMapVTSodexoInformacoesColaborador& c = *FMapColaborador;
  // The same record object serves line after line, so the write flag below is set to true as well
  // as to false. Otherwise one employee without a person row would also suppress those who follow.
  const auto it = FLinhaPessoa.find({Inteiro(c.CodigoEmpresa), Inteiro(c.CodigoFuncContr)});
  // No person row (no street type or city registered): the line is left out.
  r->SetGravar(it != FLinhaPessoa.end());
  if (it == FLinhaPessoa.end()) return;
  // Moves the person cursor so that FMapPessoa reads the row found. The stored number still fits
  // because the cursor is not reopened after the index is built.
  FCursorInformacoesFuncPessoa->SetRecNo(it->second);
  const TMapVTSodexoInformacoesFuncPessoa& m = *FMapPessoa;
  // Every field is set on every line, so that no value of the line before is repeated.
  auto campo = [r](const char* nome, const std::string& v) { r->FieldByName(nome)->SetAsString(v); };
  campo("TipoRegistro", "4");
  campo("MatriculaColaborador", std::to_string(Inteiro(c.CodigoFuncContr)));
  campo("NomeColaborador", Maiusculo(Texto(m.NomeFunc)));
  campo("DataNascimento", Data(m.DataNasc));
  campo("CPFTitular", pl::LimparStrToAlphaNumeric(Texto(m.CPFFunc)));
  // Only code 1 gives M; other values, null included, give F.
  campo("Sexo", pl::Trim(Texto(m.Sexo)) == "1" ? "M" : "F");
  // Cut to the 24 positions of its field, while NomeColaborador has 40 for the same name.
  campo("NomeColaboradorImp", pl::LeftStr(Maiusculo(Texto(m.NomeFunc)), 24));
  campo("NumeroRG", Maiusculo(Texto(m.NumeroRG)));
  campo("UFEmissorRG", Maiusculo(Texto(m.SiglaEstadoRG)));
  campo("DataEmissaoRG", Data(m.EmissRG));
  campo("OrgaoEmissaoRG", Maiusculo(Texto(m.SiglaOrgaoEmissor)));
  campo("TipoLogradouro", Maiusculo(Texto(m.DescrTipoLograd)));
  campo("DescrLogradouro", Maiusculo(Texto(m.EnderFunc)));
  campo("Numero", Maiusculo(Texto(m.NumeroEnder)));
  campo("Complemento", Maiusculo(Texto(m.ComplEnder)));
  campo("Bairro", Maiusculo(Texto(m.BairroFunc)));
  campo("Cidade", Maiusculo(Texto(m.NomeMunic)));
  campo("Estado", Maiusculo(Texto(m.SiglaEstado)));
  campo("CEP", pl::LimparStrToAlphaNumeric(Texto(m.CepFunc)));
  // Null when the left join found no matching dependent, which gives empty text.
  campo("NomeMae", Maiusculo(Texto(m.NomeDepend)));
  campo("EstadoCivil", EstadoCivilSodexo(Texto(m.EstadoCivil)));
  campo("EMail", Maiusculo(Texto(m.EnderEletr)));
  // The mobile column comes first and the landline column replaces it only when it is null; the
  // number below follows the same rule.
  campo("DDD", m.DDDCelular->IsNull() ? Texto(m.DDDFone) : Texto(m.DDDCelular));
  campo("Telefone", m.NumeroCelular->IsNull() ? Texto(m.NumeroFone) : Texto(m.NumeroCelular));
  campo("Cargo", Maiusculo(Texto(c.DescrCargo)));
  // Days and passes per day are written side by side and not multiplied: 20 distinct dates with a
  // QTDEUTIL of 2 give 20 here and 2 in QtdePassesDia.
  campo("QtdeDiasUteis", std::to_string(Inteiro(c.QtdeDia)));
  // The operator code is taken from the first four characters of OUTRASINF, so 0012 ABC gives
  // 0012. A transport line without a matching OUTRAEMPEMP row gives empty text.
  campo("CodigoOperadora", Maiusculo(pl::LeftStr(Texto(c.OutrasInf), 4)));
  campo("CodigoLinha", std::to_string(Inteiro(c.CodigoLinhaVT)));
  campo("QtdePassesDia", std::to_string(Inteiro(c.QtdeUtil)));
  campo("ValorBilhete", c.Valor->IsNull() ? std::string() : ValorBilheteSodexo(c.Valor->AsFloat()));
  campo("NumeroCartao", Texto(c.NumeroCartaoVT));
}

// The order of steps follows what each one needs: the parameters feed the filters, CriarRecords
// needs the generator, and the callbacks need open cursors at their first rows. Exceptions raised
// before the try block leave this method; standard exceptions from Generate or the Close after it
// become an error message instead.
void TnMoxDPVTSodexo::Executar() {
  pl::TnDMDovodOroza::Executar();
  // Cleans up on each way out, whether early return, exception or normal end. The generator is
  // released before the cursors because its callbacks read them. Close is wrapped because an
  // exception leaving a destructor would end the program, and it is called here even if the file
  // was already closed.
  struct TFim {
    TnMoxDPVTSodexo* t;
    ~TFim() {
      if (t->GeneratorFile()) {
        try {
          t->GeneratorFile()->Close();
        } catch (...) {
        }
      }
      t->GetProgresso().Esconder();
      t->SetGeneratorFile(nullptr);
      // Cleared along with the cursors they came from, so that no pointer to a released map
      // outlives the run.
      t->FMapEmpresa = nullptr;
      t->FMapColaborador = nullptr;
      t->FMapPessoa = nullptr;
      t->FCursorIdentificacaoEmpresa.reset();
      t->FCursorInformacoesColaborador.reset();
      t->FCursorInformacoesFuncPessoa.reset();
    }
  } fim{this};
  LerParametros();
  CriarGeradorArquivo();
  AbrirCursores();
  ConfigurarGeradorArquivo();
  pl::TnFraProgresso* progresso = &GetProgresso();
  GeneratorFile()->SetProgresso([progresso] { progresso->IncProgressoTotal(); }, true);
  GeneratorFile()->SetSeparator("");
  CriarRecords();
  // Tested before Open, so a period without vouchers opens no file. It is also needed because the
  // collaborator callback reads its first row without testing for the end of the data. The result
  // is reported as a notice, not as an error.
  if (FCursorInformacoesColaborador->IsEmpty()) {
    MsgTree(pl::ntMsgConfirmacao, "Não Existe Informação Para Gerar o Aqrquivo!");
    return;
  }
  // The company and delivery lines come from the first establishment; without one they would name no one.
  if (FCursorIdentificacaoEmpresa->IsEmpty()) {
    MsgTree(pl::ntMsgErro, "Processo concluído com falha: Empresa " + std::to_string(FParametrizacao.CodigoEmpresa) +
                               ": nenhum estabelecimento selecionado com município e configuração cadastrados. "
                               "Nenhum arquivo foi gerado.");
    return;
  }
  // From here on both the company and the collaborator cursor are known to have a row.
  GeneratorFile()->Open();
  progresso->ConfigurarProgressoTotal(*FCursorIdentificacaoEmpresa);
  try {
    GeneratorFile()->Generate();
    // Closed inside the try block, so that a failure while finishing the file is reported as such
    // and the success message appears only after a completed Close.
    GeneratorFile()->Close();
    MsgTree(pl::ntMsgConfirmacao,
            "Processo concluído com sucesso! " +
                (pl::EhCloud() ? std::string() : FParametrizacao.PastaDestino + FParametrizacao.NomeArquivo));
  } catch (const std::exception& e) {
    // A second error from Close is dropped here, so that the one which stopped the generation
    // still reaches the message.
    try {
      GeneratorFile()->Close();
    } catch (...) {
    }
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
  }
}

PL_REGISTER_CLASS(TnMoxDPVTSodexo);
