/*
 * Produces transport voucher order files for ABSCARD and SPTrans from the parameters of their
 * screens. The ABSCARD run queries the calculated days, names the file after the first row and
 * lets the file generator pull one line per row through callbacks. Those callbacks read the
 * current dataset row, so the dataset and its field map must outlive the generator. The SPTrans
 * run writes nothing here: it hands its parameters to a data object that builds the file and
 * collects warnings. Both runs report their outcome in the message tree.
 */
#include "staffdesk/providerfiles/transport/nmoxDPExportVtAbscardSPTrans.h"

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
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/providerfiles/accounts/ComumContas.h"
#include "staffdesk/providerfiles/benefits/nmoxOExportBeneficio.h"
#include "staffdesk/providerfiles/transport/BaseDiasValeTransporte.h"
#include "staffdesk/providerfiles/transport/DadosBeneficioValeTransp.h"

namespace {

// Blank text gives date 0 instead of going to StrToDate. DateOf drops any time part, so two values
// on the same day compare as equal.
pl::TDateTime DataParam(const std::string& t) {
  return pl::Trim(t).empty() ? 0 : pl::DateOf(pl::StrToDate(pl::Trim(t)));
}
// A null column becomes an empty text, so the record callbacks can pass any field on without a
// null test.
std::string Texto(const pl::MapField& f) { return f->IsNull() ? std::string() : f->AsString(); }

// The items from here to kPasta are shared by both forms. Each Alias is the key that Param() and
// Item() look up, so renaming one means changing the reads in both Executar paths as well.
const pl::ParamItemDef kDataInicial = {.Alias = "pDataInicial",
                                       .Caption = "Data Inicial do Pedido",
                                       .Dicionario = "DICDATA",
                                       .Hint = "Informe a Data Inicial do Pedido",
                                       .Requerid = true};
const pl::ParamItemDef kDataFinal = {.Alias = "pDataFinal",
                                     .Caption = "Data Final do Pedido",
                                     .Dicionario = "DICDATA",
                                     .Hint = "Informe a Data Final do Pedido",
                                     .Requerid = true};
const pl::ParamItemDef kEmpresa = {.Alias = "pCodigoEmp",
                                   .Caption = "Código Empresa",
                                   .Dicionario = "CodigoEmpresa",
                                   .ConsultMultSelect = true,
                                   .Hint = "Informe o código empresa"};
const pl::ParamItemDef kEstab = {.Alias = "pCodigoEstab",
                                 .Caption = "Filial",
                                 .Dicionario = "CodigoEstab",
                                 .ConsultFields = "CodigoEstab",
                                 .ConsultMultSelect = true,
                                 .Hint = "Códigos da Filial"};
const pl::ParamItemDef kFunc = {.Alias = "pCodigoFunc",
                                .Caption = "Funcionário",
                                .Dicionario = "CodigoFuncContr",
                                .ConsultMultSelect = true,
                                .Hint = "Código do Funcionário"};
const pl::ParamItemDef kOutEmp = {.Alias = "pCodigoOutEmp",
                                  .Caption = "",
                                  .Dicionario = "CodigoOutEmp",
                                  .ConsultMultSelect = true,
                                  .Tipo = pl::TnTipoValor::Intervalo};
const pl::ParamItemDef kEscVt = {
    .Alias = "pCodigoEscVt", .Caption = "", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo};
const pl::ParamItemDef kPasta = {.Alias = "pPastaDestino",
                                 .Caption = "Pasta Destino",
                                 .Dicionario = "DICDIRETORIO",
                                 .Hint = "Informe o destino do arquivo",
                                 .Requerid = true};

// Only this form asks for notes; they are repeated in the OBS column of every line.
const pl::ParamItemDef kFormAbscard[] = {
    kDataInicial, kDataFinal, kEmpresa, kEstab, kFunc, kOutEmp, kEscVt, kPasta,
    {.Alias = "pObservacoes", .Caption = "Observações", .Dicionario = "DICTEXTO", .Hint = "Informe as observações"},
};

// Adds the order date and the processing group to the shared items. The group works together with
// the company filter: Executar resolves both into one company list.
const pl::ParamItemDef kFormSPTrans[] = {
    kDataInicial,
    kDataFinal,
    {.Alias = "pDataPedido",
     .Caption = "Data do Pedido",
     .Dicionario = "DICDATA",
     .Hint = "Informe a Data do Pedido",
     .Requerid = true},
    {.Alias = "pCodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Consult = "nmoxDCGrupoProcessam",
     .Hint = "Código do Grupo de Processamento",
     .CaptionSeparador = "Filtros",
     .Tipo = pl::TnTipoValor::Inteiro},
    kEmpresa,
    kEstab,
    kFunc,
    kOutEmp,
    kEscVt,
    kPasta,
};

}  // namespace

// --- ABSCARD --------------------------------------------------------------------

void TnmoxDPExportVtAbscard::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\20 Benefício";
  a.SetCaption("VT ABSCARD");
  a.MenuIndex = 31;
}

std::span<const pl::ParamItemDef> TnmoxDPExportVtAbscard::FormParams() const { return kFormAbscard; }

// The base check runs first, then the order of the dates. Equal dates pass, so a period of a
// single day can be ordered.
void TnmoxDPExportVtAbscard::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  if (DataParam(Param("pDataInicial")) > DataParam(Param("pDataFinal")))
    throw pl::EnParam(Item("pDataInicial"), "Data Inicial não pode ser maior que a Data Final.");
}

// The message tree is switched on because Executar reports success, failure and an empty period
// only through MsgTree.
void TnmoxDPExportVtAbscard::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "VT ABSCARD";
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// Value of one day, not of the period: the number of days travels in its own column. For 2 passes
// at 4.5 the result is 9. Rounding to 6 places removes binary residue that could lengthen the
// text: 3 x 4.4 is 13.200000000000001 as a double and becomes 13.2.
std::string TnmoxDPExportVtAbscard::ValorAbscard(long long passes, double valor) {
  return pl::FloatToStr(pl::RoundValor(static_cast<double>(passes) * valor, 6));
}

// Must run before CarregarDados, which reads only these fields and not the form. Filters are
// trimmed; the notes are kept exactly as typed.
void TnmoxDPExportVtAbscard::CarregarParametros() {
  FDataInicial = DataParam(Param("pDataInicial"));
  FDataFinal = DataParam(Param("pDataFinal"));
  FCodigoEmpresa = pl::Trim(Param("pCodigoEmp"));
  FCodigoEstab = pl::Trim(Param("pCodigoEstab"));
  FCodigoFuncContr = pl::Trim(Param("pCodigoFunc"));
  FCodigoOutEmp = pl::Trim(Param("pCodigoOutEmp"));
  FCodigoEscVt = pl::Trim(Param("pCodigoEscVt"));
  SetPastaDestino(PastaComBarra(Param("pPastaDestino")));
  FObservacoes = Param("pObservacoes");
}

// Groups the days by employee, passes and fare, so one employee can yield several lines. With 20
// days at 2 passes and 3 days at 4 passes, the same fare gives two rows, with QTDDIA 20 and 3.
void TnmoxDPExportVtAbscard::CarregarDados() {
  // The aliases QVT, FL, OEMP and EVTD are not declared in the text below; they have to exist in
  // the SQL that FromDiasValeTransporte returns. The same holds for the two date parameters, bound
  // in the order start, end.
  const std::string filtro = pl::FilterInterval("QVT.CODIGOEMPRESA", FCodigoEmpresa) +
                             pl::FilterInterval("FL.CODIGOESTAB", FCodigoEstab) +
                             pl::FilterInterval("QVT.CODIGOFUNCCONTR", FCodigoFuncContr) +
                             pl::FilterInterval("OEMP.CODIGOOUTEMP", FCodigoOutEmp) +
                             pl::FilterInterval("EVTD.CODIGOESCVT", FCodigoEscVt);
  FCurDados = pl::ExecutarSQL(
      "SELECT DISTINCT FC.CODIGOEMPRESA, ES.INSCRFEDERAL, OEMP.OUTRASINF, FC.CODIGOFUNCCONTR, FP.CPFFUNC, "
      "FP.NOMEFUNC, QVTD.QTDEPASSE, QVTD.VALORPASSE, COUNT(QVTD.DATA) AS QTDDIA" +
          vt::FromDiasValeTransporte(true,
                                     "LEFT JOIN FUNCCOMPL FCC ON FCC.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
                                     "FCC.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR",
                                     filtro) +
          " GROUP BY FC.CODIGOEMPRESA, ES.INSCRFEDERAL, OEMP.OUTRASINF, FC.CODIGOFUNCCONTR, FP.CPFFUNC, FP.NOMEFUNC, "
          "QVTD.QTDEPASSE, QVTD.VALORPASSE ORDER BY FP.NOMEFUNC, FC.CODIGOFUNCCONTR, OEMP.OUTRASINF, "
          "QVTD.VALORPASSE, QVTD.QTDEPASSE",
      pl::VarArrayOf({pl::Variant::FromDate(FDataInicial), pl::Variant::FromDate(FDataFinal)}));
  // The map belongs to the dataset, so this pointer is valid only while FCurDados holds it.
  FMapDados = &FCurDados->Map<TnMapDadosAbscard>();
}

// Needs at least one row, which Executar checks beforehand. All rows go to one file, and the query
// sorts by employee name, so the name comes from the registration on the first employee's row.
void TnmoxDPExportVtAbscard::PrepararNomeArquivo() {
  FCurDados->First();
  FNomeArquivo = pl::LimparStrToInteger(Texto(FMapDados->Inscrfederal)) + ".txt";
  SetPastaDestino(PastaComBarra(PastaDestino()));
  if (!pl::ArquivoExiste(PastaDestino() + FNomeArquivo)) return;
  // Index 2 is the "Não" button. Either form of yes carries on and lets the existing file be
  // replaced.
  const int r = pl::nMessageDlg(pl::infoMSubistituirArquivoDestino(FNomeArquivo), pl::mtConfirmation,
                                {"Sim", "Sim para todos", "Não"}, 0, 2);
  if (r == 2) throw pl::Exception(pl::erroMGravarcaoArquivoDestinoCancelada(FNomeArquivo));
}

// Declares the fields of a line and the two callbacks that feed it. The callbacks find fields by
// name, so a name changed here must change in the S(...) calls too.
void TnmoxDPExportVtAbscard::CriarRecords() {
  pl::TRecord* r = GeneratorFile()->GetRecords().CreateRecord("");
  r->CreateFieldToString("CNPJ", 18, '\0');
  r->CreateFieldToString("CODOPERACIONAL", 50, '\0');
  r->CreateFieldToString("MATRICULA", 25, '\0');
  r->CreateFieldToString("MATRICULACONTR", 25, '\0');
  r->CreateFieldToString("CPF", 14, '\0');
  r->CreateFieldToString("NOME", 50, '\0');
  // Two characters hold up to 99 days; a longer count is to be refused, not shortened.
  r->CreateFieldToString("QTDDIA", 2, '\0')->SetRecusarExcesso(true);
  // The decimal sign counts towards the three characters: 9 and 4.5 both fit.
  r->CreateFieldToString("VALOR", 3, '\0')->SetRecusarExcesso(true);
  r->CreateFieldToString("OBS", 50, '\0');
  // Fills the record from the current row and never moves the cursor; advancing is left to the
  // next-record callback.
  r->SetOnNeedData([this](pl::TFilerFile*, pl::TRecord* rec, bool&) {
    const TnMapDadosAbscard& m = *FMapDados;
    auto S = [rec](const char* n, const std::string& v) { rec->FieldByName(n)->SetAsString(v); };
    // The contract code fills both registration columns and also identifies the employee in the
    // width check.
    const std::string contrato = Texto(m.CodigoFuncContr);
    S("CNPJ", Texto(m.Inscrfederal));
    S("CODOPERACIONAL", Texto(m.Outrasinf));
    S("MATRICULA", contrato);
    S("MATRICULACONTR", contrato);
    S("CPF", Texto(m.CPFFunc));
    S("NOME", Texto(m.NomeFunc));
    S("QTDDIA", Texto(m.QtdDia));
    // A null quantity or fare counts as zero, giving a value of 0. llround takes the nearest whole
    // number, where a plain cast would turn 1.9999 into 1.
    S("VALOR", ValorAbscard(m.QtdePasse->IsNull() ? 0 : std::llround(m.QtdePasse->AsFloat()),
                            m.ValorPasse->IsNull() ? 0.0 : m.ValorPasse->AsFloat()));
    S("OBS", FObservacoes);
    // A value cut to its width would order another amount.
    contas::ConferirLarguras(*rec, "Funcionário " + contrato + " - " + Texto(m.NomeFunc));
  });
  // Moves to the next row and ends the file once the dataset is past its last one.
  r->SetOnNextRecord([this](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    FCurDados->Next();
    mais = !FCurDados->Eof();
  });
}

// The name is settled before the generator is created, so a refused overwrite leaves with no
// generator and no opened file.
void TnmoxDPExportVtAbscard::PrepararGerador() {
  PrepararNomeArquivo();
  CriarGeradorArquivo();
  ConfigurarGeradorArquivo();
  pl::TnFraProgresso* progresso = &GetProgresso();
  GeneratorFile()->SetProgresso([progresso] { progresso->IncProgressoTotal(); }, true);
  GeneratorFile()->SetSeparator(";");
  CriarRecords();
}

// Only errors raised while generating or closing are turned into a failure message. Those from the
// query, the file name or the opening pass on to the caller, after the cleanup below.
void TnmoxDPExportVtAbscard::Executar() {
  pl::TnDMDovodOroza::Executar();
  GetProgresso().SetEhCircularParcial(true);
  GetProgresso().SetTextoParcial("Processando Arquivo, Aguarde...");
  CarregarParametros();
  // Cleans up on every way out: success, empty period or exception. As a local struct of this
  // method it may use the members the method itself can reach.
  struct TFim {
    TnmoxDPExportVtAbscard* t;
    ~TFim() {
      if (t->GeneratorFile()) {
        // An exception leaving a destructor would end the program, so a failure to close is
        // dropped. After a normal run the generator has already been closed once.
        try {
          t->GeneratorFile()->Close();
        } catch (...) {
        }
      }
      t->GetProgresso().Esconder();
      // The order matters: the generator holds callbacks that use the map and the dataset, so it
      // goes first, then the map pointer, then the dataset that owns the map.
      t->SetGeneratorFile(nullptr);
      t->FMapDados = nullptr;
      t->FCurDados.reset();
    }
  } fim{this};
  CarregarDados();
  // No row: no file named ".txt" of no one.
  if (FCurDados->IsEmpty()) {
    MsgTree(pl::ntMsgAviso, "Não existe informação para gerar o arquivo!");
    return;
  }
  PrepararGerador();
  // The callbacks take whatever row is current, so the cursor has to stand on the first row or
  // lines would be left out.
  FCurDados->First();
  GeneratorFile()->Open();
  GetProgresso().ConfigurarProgressoTotal(*FCurDados);
  try {
    GeneratorFile()->Generate();
    // Closing inside the try means an error while finishing the file is reported as a failure,
    // never after a success message.
    GeneratorFile()->Close();
    MsgTree(pl::ntMsgConfirmacao, "Processo concluído com sucesso! " +
                                      (pl::EhCloud() ? std::string() : PastaDestino() + GetFileNameArquivo()));
  } catch (const std::exception& e) {
    // This close has its own try so that a second error cannot leave the handler before the first
    // one is reported.
    try {
      GeneratorFile()->Close();
    } catch (...) {
    }
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
  }
}

// --- SPTrans --------------------------------------------------------------------

void TnmoxDPExportVTSPTrans::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\20 Benefício";
  a.SetCaption("VT SPTrans");
  a.MenuIndex = 300;
}

std::span<const pl::ParamItemDef> TnmoxDPExportVTSPTrans::FormParams() const { return kFormSPTrans; }

void TnmoxDPExportVTSPTrans::DepoisConfigurar(pl::TnFrmVisual& form) {
  form.Caption = "VT SPTrans";
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// Copies the parameters into the data object and translates its result into messages. The object
// is declared outside the try so that its warnings can still be read in the handler.
void TnmoxDPExportVTSPTrans::Executar() {
  pl::TnDMDovodOroza::Executar();
  TnDadosBeneficioValeTransp dados;
  // A blank or non-numeric group becomes 0 here, while GrupoProcessamento below receives the text
  // as entered.
  dados.Empresas = pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0),
                                            Param("pCodigoEmp"), true);
  dados.EscalaVT = Param("pCodigoEscVt");
  dados.Filial = Param("pCodigoEstab");
  dados.CodigoFuncContr = Param("pCodigoFunc");
  dados.GrupoProcessamento = Param("pCodigoGrupoProc");
  dados.OutraEmpresa = Param("pCodigoOutEmp");
  dados.DataFinal = DataParam(Param("pDataFinal"));
  dados.DataInicial = DataParam(Param("pDataInicial"));
  dados.DataPedido = DataParam(Param("pDataPedido"));
  dados.PastaDestino = Param("pPastaDestino");
  dados.IncluirSemCartao = false;
  try {
    dados.ExecutarArquivo();
    // Warnings are listed before the outcome, and also on failure, so those gathered before an
    // exception are not lost.
    dados.Avisos().Listar(GetMsgTreeLista());
    // With no row the data object wrote nothing and said so.
    if (dados.getEnderecoArquivo().empty()) return;
    MsgTree(pl::ntMsgConfirmacao,
            "Processo concluído com sucesso! " + (pl::EhCloud() ? std::string() : dados.getEnderecoArquivo()));
  } catch (const std::exception& e) {
    dados.Avisos().Listar(GetMsgTreeLista());
    MsgTree(pl::ntMsgErro, std::string("Processo concluído com falha: ") + e.what());
  }
}

PL_REGISTER_CLASS(TnmoxDPExportVtAbscard);
PL_REGISTER_CLASS(TnmoxDPExportVTSPTrans);
