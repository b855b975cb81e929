/*
 * Drives the screen that transfers an employee contract to another company or branch, and answers
 * three JSON callbacks for the web. The Form table declares the panel items; the change and exit
 * handlers enable, require, fill and clear them as the clerk types. CarregarParametros copies the
 * panel into fields that the checks, the questions before the run and the run itself read, so it
 * has to come first. Repeated queries go through Cursor, which keeps a dataset open until
 * LiberarCursores drops it. Executar refreshes the employee situations whether the transfer
 * succeeds or fails.
 */
#include "staffdesk/contractutil/nmoxDPTransfFunc.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/brand/FilialForaSistema.h"
#include "platform/brand/SituacaoFuncionarios.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialContrato.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/contractutil/nMoxUtilTransfFunc.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/shared-rules/nMoxUtilRescisaoESocialMotivo.h"

using namespace pl;

namespace staffdesk {

namespace {

// The suite setting that lets the clerk choose the branch kind.
constexpr const char* kConfigTransferenciaFilial = "HabilitaTransferenciaFilial";
// With this dismissal reason GravarTabelaTransfFuncSaida writes no exit row. The panel itself
// carries 9999, which DepoisConfigurar sets again.
constexpr std::int16_t kMotivoDemMudancaCPF = 9998;
// An instance whose Name, as returned by GetSufixo, equals this may have the same origin and
// destination company; for any other, check 4 of ValidarDado refuses it.
constexpr const char* kSufixoMudancaCPF = "MudancaCPF";

constexpr const char* kCPFMask = "999.999.999-99";
constexpr const char* kCNPJMask = "99.999.999/9999-99";

// Blank or non-numeric text gives 0, which the checks treat as a code not filled in, since they
// ask for values of at least 1.
int Inteiro(std::string_view texto) { return StrToIntDef(Trim(texto), 0); }

// Returns 0 both for blank text and for text that is no date, so callers have a single value to
// test. For a destination inside the system ValidarDado then reports a missing transfer date
// instead of a conversion error.
TDateTime DataDe(std::string_view texto) {
  const std::string t(Trim(texto));
  if (t.empty()) return 0;
  try {
    return StrToDate(t);
  } catch (const std::exception&) {
    return 0;
  }
}

// Strips the mask, so 123.456.789-09 becomes 12345678909. The cast matters because isdigit is
// undefined for negative char values, which the bytes of accented letters can have.
std::string Digitos(std::string_view texto) {
  std::string r;
  for (char ch : texto)
    if (std::isdigit(static_cast<unsigned char>(ch))) r += ch;
  return r;
}

// A missing date is 0 and is tested first, so it does not count as the first of a month.
bool PrimeiroDoMes(TDateTime d) { return d != 0 && DayOf(d) == 1; }

// A key of the JSON object in any letter case; 0 when missing.
const nlohmann::json* Chave(const nlohmann::json& obj, std::string_view nome) {
  // Anything but an object, such as an array or a number, has no keys and gives null. The returned
  // pointer refers into obj, so the parsed JSON has to outlive it.
  if (!obj.is_object()) return nullptr;
  for (auto it = obj.begin(); it != obj.end(); ++it)
    if (SameText(it.key(), nome)) return &it.value();
  return nullptr;
}

// Accepts 12 and "12" alike. A missing key, null, a boolean or an unreadable string gives 0, and a
// fraction is cut to its whole part.
int InteiroJSON(const nlohmann::json& obj, std::string_view nome) {
  const nlohmann::json* v = Chave(obj, nome);
  if (v == nullptr || v->is_null()) return 0;
  if (v->is_number()) return v->get<int>();
  if (v->is_string()) return Inteiro(v->get<std::string>());
  return 0;
}

// The parser is called with exceptions switched off, so malformed text comes back as a discarded
// value and is reported here with a readable message.
nlohmann::json LerJSON(std::string_view texto) {
  nlohmann::json obj = nlohmann::json::parse(texto, nullptr, false);
  if (obj.is_discarded()) throw Exception("Parâmetros inválidos: o texto não é um objeto JSON.");
  return obj;
}

// A null pointer and a null column both read as empty text, so callers can compare the result
// without a null test of their own.
std::string Texto(const TField* f) { return f == nullptr || f->IsNull() ? std::string() : f->AsString(); }

}  // namespace

// Takes the number with or without its mask. A size other than 11 is refused first, which also
// makes reading d[0] valid. One digit repeated is refused as well, because it would pass the
// arithmetic below: 111.111.111-11 has a first sum of 54, and 540 mod 11 is 1.
bool CPFValido(std::string_view texto) {
  const std::string d = Digitos(texto);
  if (d.size() != 11 || d.find_first_not_of(d[0]) == std::string::npos) return false;
  for (int n = 9; n <= 10; ++n) {
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += (d[i] - '0') * (n + 1 - i);
    // For 123456789 the weights 10 down to 2 give 210; 2100 mod 11 is 10, which the last mod 10
    // turns into 0. With that 0 appended the weights 11 down to 2 give 255, and 2550 mod 11 is 9,
    // so the number ends in 09.
    const int dv = (soma * 10) % 11 % 10;
    if (dv != d[n] - '0') return false;
  }
  return true;
}

// Follows the outline of CPFValido with 14 digits, and with weights that run down to 2 and start
// again at 9.
bool CNPJValido(std::string_view texto) {
  const std::string d = Digitos(texto);
  if (d.size() != 14 || d.find_first_not_of(d[0]) == std::string::npos) return false;
  static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  for (int n = 12; n <= 13; ++n) {
    int soma = 0;
    // The offset 13 - n lets both passes share one table: with n = 12 reading starts at the first
    // 5, with n = 13 at the leading 6, and both end on the last 2.
    for (int i = 0; i < n; ++i) soma += (d[i] - '0') * pesos[i + 13 - n];
    const int resto = soma % 11;
    // For 112223330001 the sum is 102, the remainder 3 and the digit 8; with the 8 appended the
    // sum is 120, the remainder 10 and the digit 1. Remainders 0 and 1 would give 11 and 10, which
    // are not single digits, so they become 0.
    const int dv = resto < 2 ? 0 : 11 - resto;
    if (dv != d[n] - '0') return false;
  }
  return true;
}

void TnmoxDPTransfFunc::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "08 Utilitários";
  a.SetCaption("Transferências p/ Outra Empresa");
  a.MenuIndex = 20;
}

// Holds for destinations inside the system. It is a macro because the table joins it to
// neighbouring literals at compile time to form longer expressions. For the four values the combo
// offers it agrees with Dentro(), so a new value means looking at both.
#define DENTRO "NOT(IN(PTRANSFERENCIAEMPRESA, [0,2]))"

// The aliases are the keys the rest of the class passes to Param and Item, so a rename has to be
// made there too. Several enabling and requiring expressions here are repeated in code by the
// change handler, and such a rule must be changed in both places. In pTransferenciaEmpresa 0 and 2
// lie outside the system, 1 and 3 inside it, and 2 and 3 are the family unit variants.
const ParamItemDef TnmoxDPTransfFunc::Form[] = {
    {.Alias = "pCodigoEmpresaOrigem", .Caption = "Empresa Origem", .Dicionario = "CODIGOEMPRESA",
     .Hint = "Código da Empresa de Origem", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoFuncContrOrig", .Caption = "Contrato Origem", .Dicionario = "CodigoFuncContr",
     .Hint = "Código do Contrato de Origem", .Requerid = true, .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pTransferencia", .Caption = "Transferência", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Empresa=1;Filial=2", .Requerid = true, .Value = "1"},
    {.Alias = "pCodigoSit", .Requerid = true, .Enabled = false, .Value = "12", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pTransferenciaEmpresa", .Caption = "Transferência Empresa", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Fora Tovaris=0;Tovaris=1;Fora Tovaris - Unidade Familiar=2;Tovaris - Unidade Familiar=3",
     .Requerid = true},
    {.Alias = "pCodigoEmpresaDestino", .Caption = "Empresa Destino", .Dicionario = "DICCODIGOEMPRESADEST",
     .Hint = "Código da Empresa de Destino", .Tipo = TnTipoValor::Inteiro, .ExprRequired = DENTRO,
     // A branch transfer keeps the origin company.
     .ExprEnabled = "AND([" DENTRO ",DIFERENTE(PTRANSFERENCIA,2)])", .ExprClear = "IN(PTRANSFERENCIAEMPRESA, [0,2])"},
    {.Alias = "CodigoFuncContrDest", .Caption = "Contrato Destino", .Dicionario = "DICINTEIRO6",
     .Hint = "Código do Contrato de Destino", .Tipo = TnTipoValor::Inteiro, .ExprRequired = DENTRO,
     .ExprEnabled = DENTRO, .ExprClear = "IN(PTRANSFERENCIAEMPRESA, [0,2])"},
    {.Alias = "pMatriculaeSocialDest", .Caption = "Matricula eSocial ", .Dicionario = "dicStr30",
     .Tipo = TnTipoValor::Texto, .ExprRequired = DENTRO, .ExprEnabled = DENTRO,
     .ExprClear = "IN(PTRANSFERENCIAEMPRESA, [0,2])"},
    {.Alias = "pCodigoCausa", .Caption = "Tipo Transferência", .Dicionario = "CODIGOCAUSA",
     .Consult = "nMoxDCCausaDemissaoMotivoDesligeSocial", .Hint = "Tipo de Transferência", .Requerid = true},
    {.Alias = "pTransfEvFixVar", .Caption = "Transferir Eventos Fixos e Variáveis", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Ambos=0;Somente Fixos=1;Somente Variáveis=2;Nenhum=3",
     .Hint = "Transferência de eventos fixos e variável", .Requerid = true, .ExprEnabled = DENTRO,
     .ExprValue = "IF(IN(PTRANSFERENCIAEMPRESA, [0,2]), 3, PTRANSFEVFIXVAR)"},
    {.Alias = "pTransfPlanoSaude", .Caption = "Transferir Cadastro Plano de Saúde", .Dicionario = "DICSIMNAO",
     .CtrlType = ntcComboBox, .CtrlNameValues = "Sim=1;Não=0", .Hint = "Transferir Cadastro Plano de Saúde",
     .Value = "1", .ExprRequired = DENTRO, .ExprEnabled = DENTRO},
    {.Alias = "pTransfVale", .Caption = "Transferir Vales", .Dicionario = "DICSIMNAO", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Sim=1;Não=0",
     .Hint = "Transferir os vales, cadastrados nesta empresa para a empresa Destino", .Requerid = true,
     .Value = "1"},
    {.Alias = "DataTransfDest", .Caption = "Data Transferência", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .Hint = "Data de Transferência", .Requerid = true},
    {.Alias = "CodigoEstabDest", .Caption = "Filial", .Dicionario = "DICCODIGOESTABDEST", .Hint = "Código da Filial",
     .Tipo = TnTipoValor::Inteiro, .ExprRequired = DENTRO, .ExprEnabled = DENTRO},
    {.Alias = "ClassifOrganDest", .Caption = "Organograma", .Dicionario = "DICCLASSIFORGANDEST",
     .ConsultFields = "ClassifOrganDest", .Hint = "Classificação do Organograma", .Tipo = TnTipoValor::Texto,
     .ExprRequired = DENTRO, .ExprEnabled = DENTRO},
    {.Alias = "pCodigoSindicato", .Caption = "Sindicato", .Dicionario = "CODIGOSIND", .Hint = "Código do Sindicato",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoEscala", .Caption = "Escala", .Dicionario = "CODIGOESCALA", .Hint = "Código da Escala",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoMotivoDest", .Caption = "Motivo", .Dicionario = "CodigoMotivo", .Hint = "Código do Motivo",
     .Tipo = TnTipoValor::Inteiro, .ExprRequired = DENTRO, .ExprEnabled = DENTRO},
    {.Alias = "TipoAdm", .Caption = "Tipo Admissão", .Dicionario = "TIPOADM", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Admissão=1;Transferência com ônus=2;Transferência sem ônus=3;Reintegração=4;"
                       "Mudança de CPF=5;Transferência de titularidade=6",
     .ExprRequired = "AND([" DENTRO ",DIFERENTE(PTRANSFERENCIA,2)])",
     .ExprEnabled = "AND([" DENTRO ",DIFERENTE(PTRANSFERENCIA,2)])"},
    {.Alias = "IndicatAdm", .Caption = "Indicativo de Admissão", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Normal=1;Decorrente de Ação Fiscal=2;Decorrente de Decisão Judicial=3",
     .ExprRequired = "AND([" DENTRO ",DIFERENTE(PTRANSFERENCIA,2)])",
     .ExprEnabled = "AND([" DENTRO ",DIFERENTE(PTRANSFERENCIA,2)])"},
    {.Alias = "LivroRegDest", .Caption = "Livro Registro", .Dicionario = "DICINTEIRO3",
     .Hint = "Número do Livro Registro", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "FolhaLivroRegDest", .Caption = "Folha do Livro Registro", .Dicionario = "DICINTEIRO2",
     .Hint = "Número da Folha do Livro Registro", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "FichaRegDest", .Caption = "Ficha Registro", .Dicionario = "FICHAREG", .Tipo = TnTipoValor::Texto},
    {.Alias = "DataHoraCadastDest", .Caption = "Data/Hora do Cadastro", .Hint = "Data/Hora do Cadastro do Funcionário",
     .Tipo = TnTipoValor::Texto, .ExprRequired = DENTRO},
    {.Alias = "pDataPgto", .Caption = "Data Pagamento Folha", .Dicionario = "DICDATA", .CtrlType = ntcActData,
     .Hint = "Data de Pagamento na empresa Destino", .ExprRequired = DENTRO, .ExprEnabled = DENTRO},
    {.Alias = "pNomeSubstituto", .Caption = "Nome Substituto ", .Hint = "Nome Substituto ", .CaptionSeparador = " ",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pCPFSubstituto", .Caption = "CPF Substituto", .Hint = "CPF Substituto", .Tipo = TnTipoValor::Texto},
    {.Alias = "pDataNascSubstituto", .Caption = "Data de Nascimento Substituto", .Dicionario = "DICDATA",
     .CtrlType = ntcActData, .Hint = "Data de Nascimento Substituto"},
    {.Alias = "pRAZAOSOCIALSucessor", .Caption = "Razão Social da Empresa Sucessora",
     .Hint = "Razão Social da Empresa Sucessora", .Tipo = TnTipoValor::Texto},
    {.Alias = "pTpInscSuc", .Caption = "Tipo Inscrição Federal", .CtrlType = ntcComboBox,
     .CtrlNameValues = "CPF=1;CNPJ=2;"},
    {.Alias = "pCNPJSucessor", .Caption = "Inscrição Federal", .Hint = "Inscrição da Empresa Sucessora",
     .Tipo = TnTipoValor::Texto,
     .ExprMask = "CASE(PTPINSCSUC,[1,2],[ \"999.999.999-99\",\"99.999.999/9999-99\"], \"\")"},
    {.Alias = "ExecutarGeracao", .Dicionario = "DICSIMNAO", .Visible = false, .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoMotivoDem", .Enabled = false, .Value = "9999", .Tipo = TnTipoValor::Inteiro},
};

#undef DENTRO

// The span refers to the static table, so it stays valid after the instance is gone.
std::span<const ParamItemDef> TnmoxDPTransfFunc::FormParams() const { return Form; }

TnmoxDPTransfFunc::~TnmoxDPTransfFunc() { LiberarCursores(); }

void TnmoxDPTransfFunc::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
  FEhCloud = EhCloud();
}

void TnmoxDPTransfFunc::AntesConfigurar(TnFrmVisual& form) { TnDMDovodOroza::AntesConfigurar(form); }

// The base configuration runs first and the fixed values are set after it, so they win over
// whatever the base filled in. The kind of transfer starts at 1 (company) and is open to change
// only where the suite setting allows the branch kind.
void TnmoxDPTransfFunc::DepoisConfigurar(TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDovodOroza::DepoisConfigurar(form);
  Item("pTransferencia").SetValue("1");
  Item("pCodigoSit").SetValue("12");
  Item("pCodigoMotivoDem").SetValue("9999");
  EdEnabledField("pCodigoSit", false);
  EdEnabledField("pCodigoMotivoDem", false);
  EdEnabledField("pTransferencia", nConfig().GetBool(kConfigTransferenciaFilial));
  form.Caption = "Transferências de funcionários";
  // When the screen may be used, in red above the panel.
  form.CriarLabel("LblAviso", kAviso, "clRed");
}

void TnmoxDPTransfFunc::Refresh() {
  TnDMDovodOroza::Refresh();
  FCfgClassifOrgan.clear();
}

std::string TnmoxDPTransfFunc::GetSufixo() const { return Name; }

// Values 1 and 3 are the destinations inside the system. A blank value counts as outside, so the
// change handler keeps the destination items disabled until the clerk chooses.
bool TnmoxDPTransfFunc::Dentro() const {
  const std::string t(Trim(Param("pTransferenciaEmpresa")));
  return t == "1" || t == "3";
}

// Opens the dataset on the first call and afterwards refreshes it with the new values. The name is
// used only for the opening, so a given pointer must always be passed with the same query name.
// The returned reference shows the rows of the latest call: a second call on the same pointer
// replaces what an earlier reference sees.
TnClientDataSet& TnmoxDPTransfFunc::Cursor(std::unique_ptr<TnClientDataSet>& c, std::string_view nome,
                                           const Variant& v) {
  if (!c)
    c = ExecutarSQL(nome, v);
  else
    RefreshSQL(*c, v);
  return *c;
}

// The next Cursor call opens its dataset afresh. The change handler also reloads the destination's
// configuration after this, even for an unchanged company code, because its test looks at the
// cursor as well.
void TnmoxDPTransfFunc::LiberarCursores() {
  for (auto* c : {&cAfastamento, &cAfastamento14, &cCfgEmpresaMox01, &cFuncionario01, &cFuncLocal12,
                  &cPeriodoCalculoMaior})
    c->reset();
}

// --- loading -------------------------------------------------------------------------------------------

void TnmoxDPTransfFunc::CarregarParametros() {
  // The fields are a snapshot of the panel: later edits do not reach them until this method runs
  // again, so ValidarDado and AntesExecutareAbrirTransacao each call it. Most codes stay as
  // trimmed text, which keeps a blank distinct from 0, and are converted where they are used.
  FTransferenciaEmpresa = Dentro();
  FCodigoCausa = Trim(Param("pCodigoCausa"));
  FCodigoEmpresaDest = Trim(Param("pCodigoEmpresaDestino"));
  FCodigoEstabDest = Trim(Param("CodigoEstabDest"));
  FClassifOrganDest = Trim(Param("ClassifOrganDest"));
  FCodigoEmpresaOrig = Trim(Param("pCodigoEmpresaOrigem"));
  FCodigoFuncContrDest = Trim(Param("CodigoFuncContrDest"));
  FCodigoFuncContrOrig = Trim(Param("CodigoFuncContrOrig"));
  FCodigoMotivoDest = Trim(Param("CodigoMotivoDest"));
  FLivroRegDest = Trim(Param("LivroRegDest"));
  FFolhaLivroRegDest = Trim(Param("FolhaLivroRegDest"));
  const std::string cadastro(Trim(Param("DataHoraCadastDest")));
  FDataHoraCadastDest = 0;
  // An unreadable date and time ends as 0, the same as a blank one, and check 10 of ValidarDado
  // refuses both when the destination is inside the system.
  if (!cadastro.empty()) {
    try {
      FDataHoraCadastDest = StrToDateTime(cadastro);
    } catch (const std::exception&) {
      FDataHoraCadastDest = 0;
    }
  }
  FDataTransfDest = DataDe(Param("DataTransfDest"));
  FFichaRegDest = Trim(Param("FichaRegDest"));
  FTipoAdm = Trim(Param("TipoAdm"));
  FIndicatAdm = Trim(Param("IndicatAdm"));
  // No panel item supplies this value, so without the clearing one left from an earlier use would
  // survive the reload.
  FNumeroProcesso.clear();
  FCodigoSindicato = Trim(Param("pCodigoSindicato"));
  FCodigoEscala = Trim(Param("pCodigoEscala"));
  FTransferirVale = Trim(Param("pTransfVale")) == "1";
  FCodigoSit = Inteiro(Param("pCodigoSit"));
  // The field has 16 bits and holds at most 32767; 9998 and 9999, the two codes this screen works
  // with, both fit.
  FCodigoMotivoDem = static_cast<std::int16_t>(Inteiro(Param("pCodigoMotivoDem")));
  FDataPgtoDest = DataDe(Param("pDataPgto"));
  FCodigoMatriculaDest = Trim(Param("pMatriculaeSocialDest"));
  // The item keeps its value 1 when the change handler disables it, so its text alone is not
  // enough: the kind of transfer and the destination are tested again here.
  FTransferenciaPlanoSaude =
      Trim(Param("pTransfPlanoSaude")) == "1" && Trim(Param("pTransferencia")) == "1" && FTransferenciaEmpresa;
  // Read from the origin contract. Without a row the form of calculation is 0 and the employee
  // does not count as a teacher; forms 2 and 3 do, and lead to the question of check 3.
  const int forma = VarToIntDef(
      nDMSQLDataSet().PegarValorCampo("FUNCCONTRATO", "FORMACALCULO",
                                      "CODIGOEMPRESA = " + ValorParaSQL(Inteiro(FCodigoEmpresaOrig)) +
                                          " AND CODIGOFUNCCONTR = " + ValorParaSQL(Inteiro(FCodigoFuncContrOrig))),
      0);
  FFuncEhProfessor = forma == 2 || forma == 3;
}

// --- panel rules ---------------------------------------------------------------------------------------------

void TnmoxDPTransfFunc::npqDovodOrozaParamChange(TnpqParamItem& item) {
  // Enabled and required states are worked out from the current values whichever item changed. The
  // blocks that query the database run just for a change of the items they depend on.
  TnDMDovodOroza::npqDovodOrozaParamChange(item);
  const bool dentro = Dentro();
  // A branch transfer leaves out the admission type and indicator even when its destination is
  // inside the system.
  const bool admissao = dentro && Trim(Param("pTransferencia")) != "2";
  for (const char* a : {"CodigoFuncContrDest", "pTransfEvFixVar", "CodigoEstabDest", "ClassifOrganDest",
                        "CodigoMotivoDest", "pDataPgto"})
    EdEnabledField(a, dentro);
  EdEnabledField("pCodigoEmpresaDestino", dentro && Trim(Param("pTransferencia")) != "2");
  // A computerised register of the destination keeps book, page, sheet and
  // cadastre disabled whatever item changes afterwards.
  for (const char* a : {"LivroRegDest", "FolhaLivroRegDest", "FichaRegDest", "DataHoraCadastDest"})
    EdEnabledField(a, dentro && !FRegistroInformat);
  // Value 3 transfers no events: a destination outside the system has no contract here that could
  // receive them.
  if (!dentro && Param("pTransfEvFixVar") != "3") Item("pTransfEvFixVar").SetValue("3");
  EdEnabledField("TipoAdm", admissao);
  EdEnabledField("IndicatAdm", admissao);
  for (const char* a : {"pCodigoEmpresaDestino", "CodigoFuncContrDest", "CodigoEstabDest", "ClassifOrganDest",
                        "CodigoMotivoDest", "DataHoraCadastDest", "pDataPgto"})
    EdRequiredField(a, dentro);
  EdRequiredField("TipoAdm", admissao);
  EdRequiredField("IndicatAdm", admissao);

  if (dentro && SameText(item.Alias, "pCodigoEmpresaDestino")) {
    const std::string empresa(Trim(Param("pCodigoEmpresaDestino")));
    if (empresa.empty()) return;
    // The configuration is read again only for another company or after the cursor was dropped, so
    // a change event that leaves the code as it was costs no query.
    if (empresa != FChaveConfig || !cCfgEmpresaMox01) {
      Cursor(cCfgEmpresaMox01, "CfgEmpresaMox01", Variant(Inteiro(empresa)));
      FChaveConfig = empresa;
    }
    const bool temCfg = !cCfgEmpresaMox01->IsEmpty();
    // Without a configuration row the organogram item is closed, and the register counts as not
    // computerised, as it also does when the column is null.
    EdEnabledField("ClassifOrganDest", temCfg);
    // Substituto: the organogram mask of the destination company — its company is kept and no mask is
    // applied.
    FCfgClassifOrgan = temCfg ? empresa : std::string();
    const bool informatizado =
        temCfg && !cCfgEmpresaMox01->FieldByName("REGISTROINFORMAT")->IsNull() &&
        cCfgEmpresaMox01->FieldByName("REGISTROINFORMAT")->AsInteger() == 1;
    // Kept in a field because changes of other items read it in the loop near the top. For the
    // present change that loop has already run with the previous company's value, so the four
    // items are set again here.
    FRegistroInformat = informatizado;
    for (const char* a : {"LivroRegDest", "FolhaLivroRegDest", "FichaRegDest", "DataHoraCadastDest"})
      EdEnabledField(a, !informatizado);
    // The clerk can no longer reach these items, so text typed for an earlier destination has to
    // be removed here. The registration time is not in the list because it is filled in just
    // below.
    if (informatizado)
      for (const char* a : {"LivroRegDest", "FolhaLivroRegDest", "FichaRegDest"})
        if (!Param(a).empty()) Item(a).Clear();
    // Filled in even when the item is disabled, because check 10 refuses an empty registration
    // time. CarregarParametros reads this text back with StrToDateTime, so the format must stay
    // one that it accepts.
    Item("DataHoraCadastDest").SetValue(FormatDateTime("dd/mm/yyyy hh:nn:ss", Now()));
  }
  if (SameText(item.Alias, "pTransferenciaEmpresa")) {
    const std::string t(Trim(Param("pTransferenciaEmpresa")));
    // Both family unit kinds get admission type 5, the change of CPF. For the outside kind, 2, the
    // value is set although the item itself is disabled.
    if ((t == "2" || t == "3") && Param("TipoAdm") != "5") Item("TipoAdm").SetValue("5");
  }
  // Successor and substitute are looked up by the destination company, so they are filled again
  // when the company or the kind of destination changes.
  if (SameText(item.Alias, "pCodigoEmpresaDestino") || SameText(item.Alias, "pTransferenciaEmpresa"))
    RegrasSucessorSubstituto();
  // CarregarParametros tests the same condition for FTransferenciaPlanoSaude; the two have to be
  // kept in step.
  const bool planoSaude = Trim(Param("pTransferencia")) == "1" && dentro;
  for (const char* a : {"pTransfPlanoSaude", "pMatriculaeSocialDest"}) {
    EdEnabledField(a, planoSaude);
    EdRequiredField(a, planoSaude);
  }
  RegrasItem(item);
}

// Runs on change and again on exit, so its rules have to bear repetition: the writes either
// compare first or set a value that has just been read.
void TnmoxDPTransfFunc::RegrasItem(TnpqParamItem& item) {
  const bool filial = Trim(Param("pTransferencia")) == "2";
  if (SameText(item.Alias, "pTransferencia") && nConfig().GetBool(kConfigTransferenciaFilial)) {
    // The situation item is closed to the clerk; it is opened here for the write and closed again
    // right after it.
    EdEnabledField("pCodigoSit", true);
    int sit = 12;
    // A branch transfer takes the lowest situation code of type 12: with codes 30 and 45 of that
    // type it is 30, and with none it falls back to 12. A company transfer uses 12 directly.
    if (filial) {
      const Variant v = nDMSQLDataSet().PegarValorCampo("SITUACAO", "MIN(CODIGOSIT)", "TIPOSIT = '12'");
      sit = VarToIntDef(v, 12);
    }
    if (Inteiro(Param("pCodigoSit")) != sit) Item("pCodigoSit").SetAsInteger(sit);
    EdEnabledField("pCodigoSit", false);
  }
  if (filial) {
    // In a branch transfer the destination follows the origin at each change or exit, so editing
    // the origin company later moves the destination too.
    if (Param("pCodigoEmpresaDestino") != Param("pCodigoEmpresaOrigem"))
      Item("pCodigoEmpresaDestino").SetValue(Param("pCodigoEmpresaOrigem"));
    EdEnabledField("pCodigoEmpresaDestino", false);
  }
  if (SameText(item.Alias, "CodigoFuncContrOrig")) {
    // The latest location on or before the transfer date supplies the admission data: with rows of
    // 1 March and 1 June and a transfer on 15 May, the row of 1 March is used. Company and
    // contract are passed once each although their parameters appear twice, in the order of first
    // appearance.
    auto ds = ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, INDICATADM, TIPOADM FROM FUNCLOCAL WHERE CODIGOEMPRESA = "
        ":PCODIGOEMPRESA AND CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND DATATRANSF = (SELECT MAX(FL.DATATRANSF) FROM "
        "FUNCLOCAL FL WHERE FL.CODIGOEMPRESA = :PCODIGOEMPRESA AND FL.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND "
        "FL.DATATRANSF <= CAST( :PDATA AS DATE) ) ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF ",
        VarArrayOf({Inteiro(Param("pCodigoEmpresaOrigem")), Inteiro(Param("CodigoFuncContrOrig")),
                    Variant::FromDate(DataDe(Param("DataTransfDest")))}));
    // With one argument EdEnabledField returns the present state. Both items are opened for the
    // write and then put back to it; one saved state serves both because the change handler gives
    // them the same condition.
    const bool habilitado = EdEnabledField("TipoAdm");
    EdEnabledField("TipoAdm", true);
    EdEnabledField("IndicatAdm", true);
    const std::string tipo = ds->IsEmpty() ? std::string() : Trim(Texto(ds->FieldByName("TIPOADM")));
    const std::string indicat = ds->IsEmpty() ? std::string() : Trim(Texto(ds->FieldByName("INDICATADM")));
    if (tipo.empty()) Item("TipoAdm").Clear(); else Item("TipoAdm").SetValue(tipo);
    // Without a stored indicator 1 (normal) is assumed, whereas a missing admission type leaves
    // its item blank for the clerk to choose.
    if (indicat.empty()) Item("IndicatAdm").SetValue("1"); else Item("IndicatAdm").SetValue(indicat);
    EdEnabledField("TipoAdm", habilitado);
    EdEnabledField("IndicatAdm", habilitado);
  }
}

// For kind 0 the clerk types the successor company and for kind 2 the substitute person; for 1 and
// 3 the same data is looked up and the items stay closed. The group that does not apply is
// cleared, so changing from 0 to 2 leaves no successor data behind. A blank kind closes both
// groups and clears neither.
void TnmoxDPTransfFunc::RegrasSucessorSubstituto() {
  const std::string t(Trim(Param("pTransferenciaEmpresa")));
  const bool substitutoDigitado = t == "2";
  const bool sucessorDigitado = t == "0";
  for (const char* a : {"pNomeSubstituto", "pCPFSubstituto", "pDataNascSubstituto"}) {
    EdEnabledField(a, substitutoDigitado);
    EdRequiredField(a, substitutoDigitado);
    if ((t == "0" || t == "1") && !Param(a).empty()) Item(a).Clear();
  }
  for (const char* a : {"pRAZAOSOCIALSucessor", "pTpInscSuc", "pCNPJSucessor"}) {
    EdEnabledField(a, sucessorDigitado);
    EdRequiredField(a, sucessorDigitado);
    if ((t == "2" || t == "3") && !Param(a).empty()) Item(a).Clear();
  }
  if (t == "1") PreencherSucessor();
  if (t == "3") PreencherSubstituto();
}

// Calls the web callback with JSON built here, so desktop and browser get their data by one path.
// The callback sets the three keys in every case, and the unchecked reads below depend on that.
void TnmoxDPTransfFunc::PreencherSucessor() {
  nlohmann::json info = nlohmann::json::parse(BuscaInfoEmpresaDestinoAjax(
      nlohmann::json{{"CODIGOEMPRESADEST", Inteiro(Param("pCodigoEmpresaDestino"))},
                     {"CODIGOESTABDEST", Inteiro(Param("CodigoEstabDest"))}}
          .dump()));
  Item("pRAZAOSOCIALSucessor").SetValue(info["RazaoSocialSucessor"].get<std::string>());
  const int tipo = info["TpInscSuc"].get<int>();
  // Other kinds have no entry in the combo, for example the 0 returned when the branch has no row,
  // so the item is emptied instead.
  if (tipo == 1 || tipo == 2) Item("pTpInscSuc").SetAsInteger(tipo); else Item("pTpInscSuc").Clear();
  Item("pCNPJSucessor").SetValue(info["CNPJSucessor"].get<std::string>());
}

// Goes through its web callback in the same way as PreencherSucessor and likewise counts on the
// keys being present.
void TnmoxDPTransfFunc::PreencherSubstituto() {
  nlohmann::json s = nlohmann::json::parse(BuscaCpfENomeSubstitutoAjax(
      nlohmann::json{{"CODIGOEMPRESADEST", Inteiro(Param("pCodigoEmpresaDestino"))}}.dump()));
  // When neither a name nor a CPF is found the items keep what they hold instead of being blanked.
  if (s["NomeSubstituto"].get<std::string>().empty() && s["CPFSubstituto"].get<std::string>().empty()) return;
  Item("pNomeSubstituto").SetValue(s["NomeSubstituto"].get<std::string>());
  Item("pCPFSubstituto").SetValue(s["CPFSubstituto"].get<std::string>());
  // The date travels as dd/mm/yyyy text, and an empty one comes out of DataDe as 0.
  Item("pDataNascSubstituto").SetAsDate(DataDe(s["DataNascSubstituto"].get<std::string>()));
}

void TnmoxDPTransfFunc::npqDovodOrozaParamExit(TnpqParamItem& item) {
  TnDMDovodOroza::npqDovodOrozaParamExit(item);
  // The formatted number is put back before the test, so a refused CPF stays in the item with its
  // mask for the clerk to correct. A blank passes here, because RegrasSucessorSubstituto decides
  // whether the item is required.
  if (SameText(item.Alias, "pCPFSubstituto") && !Trim(item.GetAsString()).empty()) {
    const std::string digitos = Digitos(item.GetAsString());
    item.SetValue(FormatarInscrFederal(0, digitos));
    if (!CPFValido(digitos)) throw EnParam(item, "CPF inválido!");
  }
  if (SameText(item.Alias, "pCNPJSucessor") && !Trim(item.GetAsString()).empty()) {
    // Any kind other than 1, a blank one included, is tested as a CNPJ. The first argument of
    // FormatarInscrFederal follows the same choice: 0 for a CPF, 1 for a CNPJ.
    const bool cpf = Trim(Param("pTpInscSuc")) == "1";
    const std::string digitos = Digitos(item.GetAsString());
    item.SetValue(FormatarInscrFederal(cpf ? 0 : 1, digitos));
    if (cpf ? !CPFValido(digitos) : !CNPJValido(digitos))
      throw EnParam(item, cpf ? "CPF inválido!" : "CNPJ inválido!");
  }
  RegrasItem(item);
  // Comes after RegrasItem, which in a branch transfer puts the origin company in the destination
  // item, so the code is worked out for the company that finally stands there.
  if (SameText(item.Alias, "pCodigoEmpresaDestino")) {
    const int destino = Inteiro(Param("pCodigoEmpresaDestino"));
    const int origem = Inteiro(Param("CodigoFuncContrOrig"));
    // Here origem holds the origin contract, not the origin company. If either value is missing no
    // code is suggested and the items keep theirs.
    if (destino != 0 && origem != 0) {
      const int codigo = TnMoxTransfFuncBuscaProximoContrato::New()
                             ->SetCodigoEmpresa(destino)
                             ->SetCodigoFuncContrOrigem(origem)
                             ->GetProximoCodigo();
      Item("CodigoFuncContrDest").SetAsInteger(codigo);
      // In a company transfer the new code is also proposed as the eSocial registration, and check
      // 12 later tests that the destination does not use it yet.
      if (Trim(Param("pTransferencia")) == "1") Item("pMatriculaeSocialDest").SetValue(IntToStr(codigo));
    }
  }
}

// --- checks ---------------------------------------------------------------------------------------------------

// Every refusal is a parameter error on the item it concerns.
// What the database would refuse in its own words, or what would select no
// one, refused first naming the item: a cause that is no code, a registration
// longer than its column, an origin contract or destination company that does
// not exist, an organogram the destination branch lacks.
void TnmoxDPTransfFunc::ValidarEntradas(int empOrig, int contrOrig, int empDest, bool dentro) {
  constexpr std::size_t kTamanhoMatriculaESocial = 30;  // FUNCCONTRATO.MATRICULAESOCIAL, dicStr30
  // A blank cause passes this test; text such as 12A is refused here with a message naming the
  // item, before the integer conversion of check 5 would fail on it.
  int causa = 0;
  if (!FCodigoCausa.empty() && !TryStrToInt(FCodigoCausa, causa))
    throw EnParam(Item("pCodigoCausa"), "Tipo Transferência: informe o código da causa (número inteiro); "
                                        "informado \"" + FCodigoCausa + "\".");
  const std::string matricula = Trim(Param("pMatriculaeSocialDest"));
  const auto caracteres = static_cast<std::size_t>(Length(matricula));
  if (caracteres > kTamanhoMatriculaESocial)
    throw EnParam(Item("pMatriculaeSocialDest"),
                  "Matrícula eSocial: no máximo " + std::to_string(kTamanhoMatriculaESocial) + " caracteres (informados " +
                      std::to_string(caracteres) + ").");
  // Applies to destinations inside and outside the system. A contract code below 1 is not looked
  // up here; for an inside destination check 7 refuses it.
  if (contrOrig > 0 && ExecutarSQL("SELECT 1 FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                   VarArrayOf({empOrig, contrOrig}))
                           ->IsEmpty())
    throw EnParam(Item("CodigoFuncContrOrig"), "Contrato " + std::to_string(contrOrig) +
                                                   " não cadastrado na empresa de origem " + std::to_string(empOrig) +
                                                   ".");
  // The remaining tests look up the destination, and one outside the system has no company or
  // organogram here to be found.
  if (!dentro) return;
  if (empDest > 0 && ExecutarSQL("SELECT 1 FROM EMPRESA WHERE CODIGOEMPRESA = :E", Variant(empDest))->IsEmpty())
    throw EnParam(Item("pCodigoEmpresaDestino"), "Empresa de destino " + std::to_string(empDest) + " não cadastrada.");
  // The lookup needs company, branch and organogram together. If one of them is missing it is
  // skipped, and check 6 refuses the transfer with its own message.
  if (empDest > 0 && Inteiro(FCodigoEstabDest) > 0 && !FClassifOrganDest.empty() &&
      ExecutarSQL("SELECT 1 FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :F AND CLASSIFORGAN = :O",
                  VarArrayOf({empDest, Inteiro(FCodigoEstabDest), FClassifOrganDest}))
          ->IsEmpty())
    throw EnParam(Item("ClassifOrganDest"), "Organograma " + FClassifOrganDest + " não cadastrado na filial " +
                                                Trim(FCodigoEstabDest) + " da empresa de destino " +
                                                std::to_string(empDest) + ".");
}

// The checks run in their numbered order and the first failure ends them, because each refusal is
// an exception. Later checks rely on earlier ones: check 15 compares branches after check 6 has
// made sure that the destination branch is at least 1, so moving a check can change which message
// appears or what a later one may assume.
void TnmoxDPTransfFunc::ValidarDado() {
  TnDMDovodOroza::ValidarDado();
  // The checks read the loaded values (the desktop loads them here as well).
  CarregarParametros();
  // These two flags are not opposites: a blank kind makes both false. Check 16 asks for !filial
  // and would run then, while check 12 asks for empresa and would not.
  const bool filial = Trim(Param("pTransferencia")) == "2";
  const bool empresa = Trim(Param("pTransferencia")) == "1";
  const std::string te(Trim(Param("pTransferenciaEmpresa")));
  const bool dentro = te == "1" || te == "3";
  const int empOrig = Inteiro(FCodigoEmpresaOrig);
  const int empDest = Inteiro(FCodigoEmpresaDest);
  const int contrOrig = Inteiro(FCodigoFuncContrOrig);
  const int contrDest = Inteiro(FCodigoFuncContrDest);
  const Variant dataTransf = Variant::FromDate(FDataTransfDest);
  ValidarEntradas(empOrig, contrOrig, empDest, dentro);

  // 2
  if (filial && dentro && PrimeiroDoMes(FDataTransfDest))
    throw EnParam(Item("DataTransfDest"), 
        "Para as transferências de filiais no primeiro dia do mês, \r\nRealizar a transferência no cadastro de "
        "Históricos \"Locais/Filiais/Tomadores de Serviço\". \r\nLocalizado no Menu:\"Funcionários \\ Históricos\".");
  // 3
  if (FFuncEhProfessor &&
      VarToIntDef(nDMSQLDataSet().PegarValorCampo("CFGEMPRESAMOX", "UTILCALCPROF",
                                                  "CODIGOEMPRESA = " + ValorParaSQL(empDest)),
                  0) != 1 &&
      nMessageDlg("Empresa de destino não possui a configuração de Professor.\r\nDeseja continuar com o processo de "
                  "Transferência?",
                  mtConfirmation, {"Sim", "Não"}) != 0)
    throw EAbort();
  // 4
  if (empOrig == empDest && GetSufixo() != kSufixoMudancaCPF)
    throw EnParam(Item("pCodigoEmpresaDestino"), 
        "AÇÃO NÃO PERMITIDA PARA A ROTINA! \r\nEmpresa Origem e Destino devem ser diferentes. \r\nPara "
        "transferências de Filial acesse: \r\n- Área de Trabalho Contratos > Históricos > Locais/Filiais;\r\n- ou, "
        "Utilitários > Múltiplas Transferências entre Filiais/Organogramas.");
  // 5
  {
    // The dismissal rules are reused by treating the transfer date as the date of dismissal, which
    // tests whether the reason behind the cause is in force on that day.
    TnMoxUtilRescisaoESocialMotivo motivo;
    motivo.CausaRescisao = StrToInt(FCodigoCausa);
    motivo.DataRescisao = FDataTransfDest;
    try {
      motivo.VerificarVigenciaMotivoESocial();
    } catch (const EnParam&) {
      // An error that already names its item goes on unchanged. This handler has to stand before
      // the general one, which would pin it on the cause item instead.
      throw;
    } catch (const Exception& e) {
      throw EnParam(Item("pCodigoCausa"), e.what());
    }
  }
  // 6
  if (dentro) {
    if (!FCodigoEmpresaDest.empty() && !FCodigoEstabDest.empty() && !FClassifOrganDest.empty())
      FTipoConta = nDMSQLDataSet().PegarValorCampo(
          "ORGANOGRAMA", "TIPOCONTA",
          "CODIGOEMPRESA = " + ValorParaSQL(empDest) + " AND CODIGOESTAB = " +
              ValorParaSQL(Inteiro(FCodigoEstabDest)) + " AND CLASSIFORGAN = " + ValorParaSQL(FClassifOrganDest));
    // Type 2 is the analytic account. A type that cannot be read as a number counts as 0 and is
    // refused in the same way.
    if (VarToIntDef(FTipoConta, 0) != 2 && !FClassifOrganDest.empty())
      throw EnParam(Item("ClassifOrganDest"), "Conta deve ser do Tipo Analítica!");
    if (FClassifOrganDest.empty()) throw EnParam(Item("ClassifOrganDest"), "Classificação do Organograma não pode ser nula!");
    // One test covers both companies; the error lands on the destination item if that code is
    // below 1, otherwise on the origin item.
    if (empDest < 1 || empOrig < 1) throw EnParam(Item(empDest < 1 ? "pCodigoEmpresaDestino" : "pCodigoEmpresaOrigem"), "Código da Empresa inválido!");
    if (Inteiro(FCodigoEstabDest) < 1) throw EnParam(Item("CodigoEstabDest"), "Código da Filial Inválido!");
    if (contrDest < 1) throw EnParam(Item("CodigoFuncContrDest"), "Código de Contrato Inválido!");
  }
  // 7
  if (dentro) {
    if (!Cursor(cFuncionario01, "Funcionario01", VarArrayOf({Variant::FromDate(Now()), empDest, contrDest}))
             .IsEmpty())
      throw EnParam(Item("CodigoFuncContrDest"), "Já existe um funcionário com este código na empresa destino!");
    if (contrOrig < 1) throw EnParam(Item("CodigoFuncContrOrig"), "Código de Contrato Inválido!");
  }
  // 8
  {
    // The same cursor is read again, now for the origin contract, so the result of check 7 is gone
    // from here on. The reference f holds good to the end of the block because nothing refreshes
    // the cursor in between.
    TnClientDataSet& f = Cursor(cFuncionario01, "Funcionario01", VarArrayOf({Variant::FromDate(Now()), empOrig, contrOrig}));
    // A contract still running may have a null or a zero dismissal date, so both count as not
    // dismissed.
    if (!f.IsEmpty() && !f.FieldByName("DATADEM")->IsNull() && f.FieldByName("DATADEM")->AsDateTime() != 0)
      throw EnParam(Item("CodigoFuncContrOrig"), "Funcionário já foi demitido!");
    // A transfer before the admission would date the destination contract
    // before the origin one began.
    if (!f.IsEmpty() && FDataTransfDest != 0 && !f.FieldByName("DATAADM")->IsNull() &&
        DateOf(FDataTransfDest) < DateOf(f.FieldByName("DATAADM")->AsDateTime()))
      throw EnParam(Item("DataTransfDest"),
                    "Data de Transferência " + FormatDateTime("dd/mm/yyyy", FDataTransfDest) +
                        " anterior à admissão do contrato (" +
                        FormatDateTime("dd/mm/yyyy", f.FieldByName("DATAADM")->AsDateTime()) + ").");
  }
  // 9
  if (!Cursor(cAfastamento, "Afastamento15", VarArrayOf({empOrig, contrOrig})).IsEmpty())
    throw EnParam(Item("CodigoFuncContrOrig"), "Funcionário não está Trabalhando, favor verificar os Afastamentos!");
  // 10
  if (dentro) {
    if (Inteiro(FCodigoMotivoDest) < 1) throw EnParam(Item("CodigoMotivoDest"), "Código do Motivo Inválido!");
    if (FDataHoraCadastDest == 0) throw EnParam(Item("DataHoraCadastDest"), "Data/Hora de Cadastro não pode ser vazia!");
    if (FDataTransfDest == 0) throw EnParam(Item("DataTransfDest"), "Data de Transferência não pode ser vazia!");
    if (!Cursor(cAfastamento14, "Afastamento14", VarArrayOf({empDest, contrDest, dataTransf})).IsEmpty())
      throw EnParam(Item("DataTransfDest"), "Funcionário com afastamento maior que a data de transferência!");
    // The book page goes with the book: the clerk is told which item is missing.
    if (Inteiro(FLivroRegDest) > 0 && Inteiro(FFolhaLivroRegDest) < 1)
      throw EnParam(Item("FolhaLivroRegDest"), "Informe a Folha do Livro Registro!");
  }
  // 11
  if (dentro && !PrimeiroDoMes(FDataTransfDest) &&
      !nDMSQLDataSet().PegarTemRegistro(
          "PERIODOCALCULO", "CODIGOEMPRESA",
          "CODIGOEMPRESA = " + ValorParaSQL(empOrig) + " AND CODIGOTIPOCALC = 1 AND COMPET = " +
              ValorParaSQL(Variant::FromDate(StartOfTheMonth(FDataTransfDest)))))
    throw EnParam(Item("DataTransfDest"), "Não encontrado o Período de calculo Normal na Empresa Origem.");
  // 12
  if (empresa && empOrig != empDest) {
    if (ExisteCodigoFuncContr(empDest, contrDest))
      throw EnParam(Item("CodigoFuncContrDest"), 
          "Já existe um Contrato/Contrato Preliminar na Empresa Destino utilizando este Código do Contrato. Revise");
    if (ExisteMatriculaeSocial(empDest, FCodigoMatriculaDest, 0))
      throw EnParam(Item("pMatriculaeSocialDest"), 
          "Já existe um Contrato/Contrato Preliminar na Empresa Destino utilizando esta matrícula do eSocial. Revise");
  }
  // 13
  if (te == "2" || te == "3") {
    // The family unit kinds need category 104. A contract without a category reads as 0 and is
    // therefore refused too.
    const int categoria = VarToIntDef(
        nDMSQLDataSet().PegarValorCampo("FUNCCONTRATO", "CATEGESOCIAL",
                                        "CODIGOEMPRESA = " + ValorParaSQL(empOrig) +
                                            " AND CODIGOFUNCCONTR = " + ValorParaSQL(contrOrig)),
        0);
    if (categoria != 104)
      throw EnParam(Item("pTransferenciaEmpresa"), 
          "Para fazer a Transferência de Empresa do tipo \"Unidade Familiar\" é necessário selecionar um "
          "funcionários com Categoria eSocial igual a \"104 - Empregado Doméstico\".");
  }
  // 14
  {
    // Reason 99 and the branch kind have to go together: a branch transfer with another reason is
    // refused, and so is a company transfer with 99. An unknown cause reads as 0 and so counts as
    // another reason.
    const int motivo = VarToIntDef(nDMSQLDataSet().PegarValorCampo("CAUSADEMISSAO", "CODIGOMOTIVODESLIG",
                                                                  "CODIGOCAUSA = " +
                                                                      ValorParaSQL(Inteiro(FCodigoCausa))),
                                   0);
    if (motivo != 99 && filial)
      throw EnParam(Item("pCodigoCausa"), 
          "Transferência de Filial exige Tipo de Transferência exclusivo, selecione o Tipo de Transferência com a "
          "descrição \"Transferência de Filial\"");
    if (motivo == 99 && empresa)
      throw EnParam(Item("pCodigoCausa"), 
          "Transferência de Empresa não permite Tipo Transferência com Motivo Desligamento eSocial 99-Transferência "
          "Filial");
  }
  // 15
  if (filial && dentro) {
    TnClientDataSet& l = Cursor(cFuncLocal12, "FuncLocal12", VarArrayOf({empOrig, contrOrig, dataTransf}));
    // Without a location on the transfer date this is 0, which cannot equal the destination
    // branch, since check 6 asked for at least 1.
    const int estab = l.IsEmpty() ? 0 : l.FieldByName("CODIGOESTAB")->AsInteger();
    if (estab == Inteiro(FCodigoEstabDest))
      throw EnParam(Item("CodigoEstabDest"), "Funcionário já se encontra nesta Filial");
  }
  // 16
  if (!filial && (GetFilialCfgEventoForaTovaris(empOrig, contrOrig, FDataTransfDest) ||
                  GetFilialCfgEventoForaTovaris(empDest, FDataTransfDest, Inteiro(FCodigoEstabDest))))
    throw EnParam(Item("CodigoEstabDest"), "Funcionário vinculado a filial configurada com Folha Fora do Tovaris. Verifique!");
  // 17
  try {
    // The period is tested by the first day of its month: a transfer on 17 May asks about 1 May. A
    // refusal becomes an error on the transfer date, the item the clerk has to change.
    ValidarPeriodoApuracaoeSocial(Inteiro(Param("pCodigoEmpresaDestino")), StartOfTheMonth(FDataTransfDest),
                                  niaMensal, false, 0, 0, "");
  } catch (const Exception& e) {
    throw EnParam(Item("DataTransfDest"), e.what());
  }
}

void TnmoxDPTransfFunc::AntesExecutareAbrirTransacao() {
  TnDMDovodOroza::AntesExecutareAbrirTransacao();
  CarregarParametros();
  const Variant data = Variant::FromDate(FDataTransfDest);
  // The destination is looked at only when the origin has no later calculation period, so the
  // clerk sees at most one of the two warnings. One cursor serves both companies, as the first
  // result is no longer needed by then.
  if (!Cursor(cPeriodoCalculoMaior, "PeriodoCalculo20", VarArrayOf({Inteiro(FCodigoEmpresaOrig), data})).IsEmpty()) {
    // nMessageDlg returns the position of the chosen button: 0 is Sim, and any other answer stops
    // the run.
    if (nMessageDlg("Transferência de Funcionários Existem Períodos de Cálculo superiores a Data de Transferência na "
                    "Origem! Continuar?",
                    mtWarning, {"Sim", "Não"}) != 0)
      throw EAbort();
  } else if (FTransferenciaEmpresa &&
             !Cursor(cPeriodoCalculoMaior, "PeriodoCalculo20", VarArrayOf({Inteiro(FCodigoEmpresaDest), data}))
                  .IsEmpty()) {
    if (nMessageDlg("Transferência de Funcionários Existem Períodos de Cálculo superiores a Data de Transferência no "
                    "Destino! Continuar?",
                    mtWarning, {"Sim", "Não"}) != 0)
      throw EAbort();
  }
  // count(*) gives one row even when no leave matches, so field 0 can be read without testing for
  // an empty result.
  auto afastado = ExecutarSQL(
      "Select count(*) from Afastamento where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr "
      "and :pData between DataAfast and DataTermino",
      VarArrayOf({Inteiro(FCodigoEmpresaOrig), Inteiro(FCodigoFuncContrOrig), data}));
  // This question asks whether to look at the leave first, so Sim stops the run here, the reverse
  // of the two warnings above.
  if (afastado->Fields(0)->AsInteger() > 0 &&
      nMessageDlg("O empregado selecionado encontra-se afastado na data da transferência.\r\nNão é aconselhavel "
                  "efetuar a transferência do empregado durante o período do afastamento, visto que poderá interferir "
                  "nos cálculos do sistema e também na apresentação das informações nos arquivos magnéticos, "
                  "principalmente nas movimentações do Sefip e Caged.\r\nDeseja revisar o afastamento antes da "
                  "transferência?",
                  mtConfirmation, {"Sim", "Não"}) == 0)
    throw EAbort();
}

// --- run -------------------------------------------------------------------------------------------------------

void TnmoxDPTransfFunc::Executar() {
  // The product base's employee situations of the active company follow the
  // transfer, whether it went through or not: the run writes the origin and
  // destination contracts alone, so those are read again.
  auto depois = [this] {
    // The cursors are dropped first, so that whatever uses them next reads the data as the run
    // left it.
    LiberarCursores();
    const int ativa = Inteiro(PegarValorExternalVar("gCodigoEmpresaAtiva"));
    std::vector<int> contratos;
    // A contract is refreshed only if its company is the active one: in a transfer from company 1
    // to company 2 with 1 active, that is the origin contract alone. If neither company is active
    // the list stays empty.
    if (Inteiro(FCodigoEmpresaOrig) == ativa) contratos.push_back(Inteiro(FCodigoFuncContrOrig));
    if (Inteiro(FCodigoEmpresaDest) == ativa) contratos.push_back(Inteiro(FCodigoFuncContrDest));
    AtualizarSituacaoContratos(ativa, contratos);
  };
  try {
    TnDMDovodOroza::Executar();
    ExecutarTransferencia();
  } catch (...) {
    // An error of the refresh is swallowed so that it cannot hide the one that stopped the
    // transfer; the throw after it passes on that first error. The outer handler takes every
    // exception, so an EAbort raised during the run refreshes the situations too.
    try {
      depois();
    } catch (...) {
    }
    throw;
  }
  // After a successful run an error in the refresh is not caught and reaches the caller, although
  // the transfer steps have already been carried out.
  depois();
}

// Records the departure from the origin branch. The row for the same company, contract and date is
// deleted before the insert, so running the transfer again for that date replaces it instead of
// adding a second one.
void TnmoxDPTransfFunc::GravarTabelaTransfFuncSaida() {
  if (FCodigoMotivoDem == kMotivoDemMudancaCPF) return;
  // N2 stands for a company transfer and N1 for the branch kind.
  const std::string tipoSefip = Trim(Param("pTransferencia")) == "1" ? "N2" : "N1";
  const int empresa = Inteiro(FCodigoEmpresaOrig);
  const int contrato = Inteiro(FCodigoFuncContrOrig);
  const Variant data = Variant::FromDate(FDataTransfDest);
  TnClientDataSet& l = Cursor(cFuncLocal12, "FuncLocal12", VarArrayOf({empresa, contrato, data}));
  // The branch is the one the employee belongs to on the transfer date; a missing location or a
  // stored 0 falls back to branch 1.
  int estab = l.IsEmpty() ? 0 : l.FieldByName("CODIGOESTAB")->AsInteger();
  if (estab == 0) estab = 1;
  ExecutarSQLDireto(
      "Delete from TRANSFFUNCSAIDA where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and "
      "DataTransf = :DataTransf",
      VarArrayOf({empresa, contrato, data}));
  try {
    ExecutarSQLDireto(
        "insert into TRANSFFUNCSAIDA (  CODIGOEMPRESA , CodigoFuncContr , DATATRANSF , CODIGOESTAB , TIPOAFASTSEFIP ) "
        "values ( :pCODIGOEMPRESA , :pCodigoFuncContr , :pDATATRANSF , :pCODIGOESTAB , :pTIPOAFASTSEFIP )",
        VarArrayOf({empresa, contrato, data, estab, tipoSefip}));
  } catch (const std::exception& e) {
    // The method name is put before the database message. The new exception replaces the original
    // type, so a handler further up cannot tell by type what failed.
    throw Exception(std::string("TnmoxDPTransfFunc.gravarTabelaTransfFuncSaida\r\n") + e.what());
  }
}

// --- web callbacks -----------------------------------------------------------------------------------------

int TnmoxDPTransfFunc::ProximoContratoDestinoAjax(std::string_view parametros) {
  // Gives the browser the code that the desktop works out on leaving the destination item, through
  // the same class. Keys match in any letter case, and a missing one is passed on as 0.
  const nlohmann::json p = LerJSON(parametros);
  return TnMoxTransfFuncBuscaProximoContrato::New()
      ->SetCodigoEmpresa(InteiroJSON(p, "CODIGOEMPRESADEST"))
      ->SetCodigoFuncContrOrigem(InteiroJSON(p, "CODIGOFUNCCONTRORIG"))
      ->GetProximoCodigo();
}

// Returns the company's name with the registration of the branch. Type 1 is shown as a CPF and
// type 2 as a CNPJ, both from INSCRFEDERAL; type 3 takes the CPF in CPFRESPCNO instead. Any other
// type, or a branch without a row, leaves the registration blank while the name is still returned.
std::string TnmoxDPTransfFunc::BuscaInfoEmpresaDestinoAjax(std::string_view parametros) {
  const nlohmann::json p = LerJSON(parametros);
  const int empresa = InteiroJSON(p, "CODIGOEMPRESADEST");
  const int estab = InteiroJSON(p, "CODIGOESTABDEST");
  const std::string nome = nVarToStr(
      nDMSQLDataSet().PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = " + ValorParaSQL(empresa)));
  auto ds = ExecutarSQL("SELECT TIPOINSCR, INSCRFEDERAL, CPFRESPCNO FROM ESTAB WHERE CODIGOEMPRESA = :CODIGOEMPRESA "
                        "AND CODIGOESTAB = :CODIGOESTAB",
                        VarArrayOf({empresa, estab}));
  const std::string tipo = ds->IsEmpty() ? std::string() : Trim(Texto(ds->FieldByName("TIPOINSCR")));
  std::string inscr;
  if (tipo == "1") inscr = FormatarInscrFederal(0, Texto(ds->FieldByName("INSCRFEDERAL")));
  if (tipo == "2") inscr = FormatarInscrFederal(1, Texto(ds->FieldByName("INSCRFEDERAL")));
  if (tipo == "3") inscr = FormatarInscrFederal(0, Texto(ds->FieldByName("CPFRESPCNO")));
  nlohmann::json r;
  r["RazaoSocialSucessor"] = nome;
  // Type 3 is reported as 1 because the number sent with it is a CPF. Without a row tipo is empty
  // and gives 0, which PreencherSucessor turns into a cleared combo.
  r["TpInscSuc"] = tipo == "3" ? 1 : Inteiro(tipo);
  r["CNPJSucessor"] = inscr;
  return r.dump();
}

// The three keys are set in every case, with empty text where there is no partner row or no birth
// date. PreencherSubstituto reads them without testing and takes an empty name together with an
// empty CPF as nothing found.
std::string TnmoxDPTransfFunc::BuscaCpfENomeSubstitutoAjax(std::string_view parametros) {
  const nlohmann::json p = LerJSON(parametros);
  auto ds = ExecutarSQL(" SELECT NOMESOCIO       , INSCRFEDERAL       , DATANASC  FROM SOCIO  WHERE CODIGOEMPRESA = "
                        ":CODIGOEMPRESA ",
                        Variant(InteiroJSON(p, "CODIGOEMPRESADEST")));
  nlohmann::json r;
  r["NomeSubstituto"] = ds->IsEmpty() ? "" : Texto(ds->FieldByName("NOMESOCIO"));
  r["CPFSubstituto"] = ds->IsEmpty() ? "" : Texto(ds->FieldByName("INSCRFEDERAL"));
  r["DataNascSubstituto"] = ds->IsEmpty() || ds->FieldByName("DATANASC")->IsNull()
                                ? std::string()
                                : FormatDateTime("dd/mm/yyyy", ds->FieldByName("DATANASC")->AsDateTime());
  return r.dump();
}

PL_REGISTER_CLASS(TnmoxDPTransfFunc);

}  // namespace staffdesk
