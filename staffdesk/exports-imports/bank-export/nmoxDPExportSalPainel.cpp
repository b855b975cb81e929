// The bank salary export panel: its items, how they follow one another, the
// paying account's next sequence numbers, the checks before the export, the
// bank letter and the wizard page.
#include <algorithm>
#include <cctype>
#include <exception>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/exports-imports/bank-export/nmoxDPExportSal.h"
#include "wagebase/salarypayment/nMoxSQLExportSal.h"

namespace staffdesk {

namespace {

using pl::ParamItemDef;
using pl::TnTipoValor;

// The numbers are what GerarVlr stores and what the rules below test with Ligado, so "1;4" asks
// for salaries and third parties. Changing a number here means changing the bank rules in
// CliqueGerarVlr and ValidarDado and the item expressions that look for 1 or 4.
constexpr const char* kGerar = "Salários=1;Férias=2;Rescisão=3;Terceiros=4;Intermitente=5;Resilição=6";

// Expressions name the other items by alias in upper case, so renaming an alias breaks them and
// the Param calls alike. Banco and CodigoBanco share a caption but are different values:
// CodigoBanco is worked out from Banco when that is above 0 and otherwise keeps its own value.
// Check which one a rule tests: pExportHolerit looks at CODIGOBANCO for 341 but at BANCO to leave
// out 30341. Funcs compares the whole GerarVlr text with "4", so it closes for third parties alone
// and stays open for "1;4".
const ParamItemDef kForm[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoEstab", .Caption = "Filial", .Dicionario = "CODIGOESTAB", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoOutEmpEmp", .Caption = "Outra Empresa", .Dicionario = "CodigoOutEmpEmp",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "Banco", .Caption = "Banco", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoBanco", .Caption = "Banco", .Tipo = TnTipoValor::Inteiro,
     .ExprValue = "IF(MAIORQUE(BANCO, 0), EXTERNO(\"PEGARCODIGOBANCO\",[BANCO]), CODIGOBANCO)"},
    {.Alias = "AgenciaEmpresa", .Caption = "Agência da Empresa", .Dicionario = "DICESTABNUMEROAGENCIA",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "NumeroConta1", .Caption = "Número da Conta", .Dicionario = "DICESTABAGENCIANROCONTA",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "AgenciaOutraEmpresa", .Caption = "Agência da Outra Empresa", .Dicionario = "DICOUTEMPAGENCIA",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "NumeroContaOutraEmpresa", .Caption = "Número da Conta da Outra Empresa",
     .Dicionario = "DICOUTEMPNROCONTA", .Tipo = TnTipoValor::Texto},
    {.Alias = "pFormaLancamento", .Caption = "Forma de Lançamento", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Somente Sem PIX=1;Todos=2", .Tipo = TnTipoValor::Opcao,
     .ExprRequired = "IN(BANCO, [20237, 341, 20341])", .ExprEnabled = "IN(BANCO, [20237, 341, 20341])"},
    {.Alias = "pExportHolerit", .Caption = "Exportar Holerit", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Sim=1;Não=0", .Tipo = TnTipoValor::Opcao,
     .ExprEnabled = "AND([IN(CODIGOBANCO, [1, 8, 33, 41, 341, 353]), DIFERENTE(BANCO, 30341)])"},
    {.Alias = "pTipoEventoOutros", .Caption = "Gerar Tipo de Evento Outros", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Outros Proventos=5;Outros Descontos=6", .Tipo = TnTipoValor::Opcoes,
     .ExprEnabled = "IGUAL(PEXPORTHOLERIT, 1)"},
    {.Alias = "NumeroSeqHolerit", .Caption = "Número de Seqüência do holerit", .Dicionario = "DICNUMERICO",
     .Tipo = TnTipoValor::Inteiro, .ExprRequired = "IGUAL(PEXPORTHOLERIT, 1)",
     .ExprEnabled = "IGUAL(PEXPORTHOLERIT, 1)"},
    {.Alias = "SalarioProfessor", .Caption = "Salário Professor", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Média=1;Menor=2;Maior=3;Não Calcular=0", .Tipo = TnTipoValor::Opcao,
     .ExprRequired = "IGUAL(PEXPORTHOLERIT, 1)", .ExprEnabled = "IGUAL(PEXPORTHOLERIT, 1)"},
    {.Alias = "pDetPlanoSaude", .Caption = "Detalhar Plano de Saúde", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Não Detalhar=1;Totalizar por Operadora=2;Totalizar por Operadora/Titular/Dependente=3;"
                       "Totalizar por Operadora/Beneficiários=4;",
     .Tipo = TnTipoValor::Opcao, .ExprRequired = "IGUAL(PEXPORTHOLERIT, 1)",
     .ExprEnabled = "IGUAL(PEXPORTHOLERIT, 1)"},
    {.Alias = "PastaArq", .Caption = "Pasta Geração Arquivo", .Dicionario = "DICDIRETORIO",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "TipoOperacao", .Caption = "Tipo de Operação", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Crédito em Conta=5;TIR (Transferência Imediata de Recursos)=7", .Tipo = TnTipoValor::Opcao,
     .ExprEnabled = "IGUAL(CODIGOBANCO, 409)"},
    {.Alias = "QualBanco", .Caption = "Qual Banco", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Mesmo da Empresa=1;Todos=2", .Tipo = TnTipoValor::Opcao},
    {.Alias = "IgnoraBanco", .Caption = "Bancos Excluídos da Geração", .Dicionario = "CodigoBanco",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo, .ExprEnabled = "DIFERENTE(QUALBANCO, 1)"},
    {.Alias = "AgenciaFunc", .Caption = "Agência dos Funcionários", .Dicionario = "NumeroAgencia",
     .Tipo = TnTipoValor::Inteiro, .ExprEnabled = "IGUAL(QUALBANCO, 1)", .ExprClear = "DIFERENTE(QUALBANCO, 1)"},
    {.Alias = "PensaoJud", .Caption = "Pensão Judicial", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Não=0;Sim=1;Sim - Somente Pensão=2", .Tipo = TnTipoValor::Opcao,
     .ExprEnabled = "NOT(IN(BANCO, [10033, 20033]))",
     .ExprValue = "IF(IN(BANCO, [10033, 20033]), 0, PENSAOJUD)"},
    {.Alias = "GerarVlr", .Caption = "Gerar", .CtrlType = pl::ntcCheckListBox, .CtrlNameValues = kGerar,
     .Tipo = TnTipoValor::Opcoes},
    {.Alias = "pCodigoSindDissidio", .Caption = "Código Dissídio", .Dicionario = "CODIGOSINDDISSIDIOEMP",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoPerCalcAgrupador", .Caption = "Complementar Agrupadora do Dissídio",
     .Dicionario = "CodigoPerCalculo", .Enabled = false, .Tipo = TnTipoValor::Inteiro,
     .ExprClear = "VAZIO(PCODIGOSINDDISSIDIO)"},
    {.Alias = "CodigoPerCalc", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo",
     .Tipo = TnTipoValor::Inteiro, .ExprRequired = "AND([CONTAINS(GERARVLR, 1), VAZIO(PCODIGOSINDDISSIDIO)])"},
    {.Alias = "pTipoContaExp", .Caption = "Tipo de Conta", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Conta Corrente=1;Poupança=2;TED=3;Conta/Cartão Salário=4;Conta Eletrônica=5;Cheque=6",
     .Tipo = TnTipoValor::Opcoes},
    {.Alias = "DataGerac", .Caption = "Data de Geração", .Dicionario = "DICDATA", .Tipo = TnTipoValor::Data},
    {.Alias = "DataPgto", .Caption = "Data de Pagamento", .Dicionario = "DICDATA", .Tipo = TnTipoValor::Data},
    {.Alias = "pDataDisponivel", .Caption = "Data Disponibilização Holerit", .Dicionario = "DICDATA",
     .Tipo = TnTipoValor::Data, .ExprRequired = "IN(BANCO, [10008, 10353, 20033])",
     .ExprEnabled = "IN(BANCO, [10008, 10353, 20033])"},
    {.Alias = "DataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Tipo = TnTipoValor::Data},
    {.Alias = "DataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Tipo = TnTipoValor::Data},
    {.Alias = "pValorLiqDe", .Caption = "Valor Líquido de", .Dicionario = "DICVALOR", .Tipo = TnTipoValor::Decimal},
    {.Alias = "pValorLiqAte", .Caption = "Valor Líquido até", .Dicionario = "DICVALOR",
     .Tipo = TnTipoValor::Decimal},
    {.Alias = "NumeroSeqArq", .Caption = "Número de Seqüência do Arquivo", .Dicionario = "DICNUMERICO",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pEmpresasGerar", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo, .ExprRequired = "IGUAL(BANCO, 104)", .ExprEnabled = "IGUAL(BANCO, 104)",
     .ExprValue = "IF(IGUAL(BANCO, 104), PEMPRESASGERAR, CODIGOEMPRESA)"},
    {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "Organs", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Texto},
    {.Alias = "CodigoOutEmp", .Caption = "Outra Empresa", .Dicionario = "CodigoOutEmp", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "CodigoSind", .Caption = "Sindicato", .Dicionario = "CodigoSind", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "CodigoTipoContr", .Caption = "Tipo de contrato", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo},
    {.Alias = "Funcs", .Caption = "Contrato do Empregado", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Tipo = TnTipoValor::Intervalo, .ExprRequired = "DIFERENTE(GERARVLR, \"4\")",
     .ExprEnabled = "DIFERENTE(GERARVLR, \"4\")", .ExprClear = "IGUAL(GERARVLR, \"4\")"},
    {.Alias = "Tercs", .Caption = "Terceiros", .Dicionario = "CodigoTerc", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo, .ExprEnabled = "NOT(IN(BANCO, [10033, 20033]))",
     .ExprClear = "OR([IN(BANCO, [10033, 20033]), AND([NOT(VAZIO(GERARVLR)), NOT(CONTAINS(GERARVLR, 4))])])"},
    {.Alias = "RPAs", .Caption = "Número RPA", .Tipo = TnTipoValor::Texto,
     .ExprEnabled = "NOT(IN(BANCO, [10033, 20033]))", .ExprClear = "IN(BANCO, [10033, 20033])"},
    {.Alias = "pImprimirRel", .Caption = "Imprimir Relatório", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Sim=1;Não=0", .Tipo = TnTipoValor::Opcao},
    {.Alias = "pDiretorioSalvar", .Dicionario = "DICDIRETORIO", .Visible = false, .Tipo = TnTipoValor::Texto},
    {.Alias = "pRazaoEstab", .Visible = false, .Tipo = TnTipoValor::Texto},
};

bool Ligado(const std::string& lista, int opcao) { return pl::BitLigado(lista, opcao); }

// The check list without the options given.
std::string Desmarcar(const std::string& lista, std::initializer_list<int> opcoes) {
  // The list is rebuilt from trimmed, non-empty entries joined by ";": "1;2;4" without {2, 3}
  // gives "1;4". Callers compare the result with the old text to decide whether the control needs
  // setting.
  std::string r;
  for (const std::string& p : pl::StrToStrArray(lista)) {
    // An entry that is not a number reads as 0, which no caller asks to remove, so it stays in the
    // list.
    const int v = pl::StrToIntDef(pl::Trim(p), 0);
    bool fora = false;
    for (int o : opcoes) fora = fora || v == o;
    if (!fora && !pl::Trim(p).empty()) r += (r.empty() ? "" : ";") + pl::Trim(p);
  }
  return r;
}

// The ESTABAGENCIA filters are put together as text, so numbers and the account alike are turned
// into SQL text here first.
std::string Sql(const pl::Variant& v) { return pl::ValorParaSQL(v); }

}  // namespace

std::span<const pl::ParamItemDef> TnmoxDPExportSal::FormParams() const { return kForm; }

void TnmoxDPExportSal::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOroza::AntesConfigurar(form);
  form.Caption = "Exportação Bancária de Salários";
}

// Ties the dissídio look-up to the company chosen. It is set when the panel is configured and,
// outside the cloud, again when the dissídio code changes.
void TnmoxDPExportSal::RestringirDissidio() {
  EdFindFieldControl("pCodigoSindDissidio").OnFiltroLookup = [this](pl::TnFraControle&, std::string& filtro) {
    // The company is read when the look-up asks for its filter, not when the handler is set, so a
    // later change of company is followed.
    const int empresa = pl::StrToIntDef(Param("CodigoEmpresa"), 0);
    // The filter is replaced here, not added to; without a company it is left as it came.
    if (empresa > 0) filtro = "CODIGOEMPRESA = " + std::to_string(empresa);
  };
}

namespace {

// Appends a condition to a look-up's filter (the filter itself when empty).
void Acrescentar(std::string& filtro, const std::string& condicao) {
  // A filter of blanks counts as empty; otherwise the result would begin with " and " and not be
  // valid SQL. For example "A = 1" becomes "A = 1 and B = 2".
  filtro = pl::Trim(filtro).empty() ? " " + condicao : filtro + " and " + condicao;
}

// The column must be given in upper case, because just the filter is converted before the search.
bool TemCondicao(const std::string& filtro, std::string_view coluna) {
  return pl::UpperCase(filtro).find(coluna) != std::string::npos;
}

}  // namespace

// Fills the panel's starting values once the base class has set it up. The company and branch come
// first, because the sequence numbers loaded further down are looked up by them.
void TnmoxDPExportSal::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  RestringirDissidio();
  // A company or branch that already has a value is kept; the session's value fills just an empty
  // one, and is ignored unless it is a number above 0.
  if (Param("CodigoEmpresa").empty()) {
    const std::string e = pl::PegarValorExternalVar("gCodigoEmpresa");
    if (pl::StrToIntDef(e, 0) > 0) SetControlValues("CodigoEmpresa", e);
  }
  if (Param("CodigoEstab").empty()) {
    const std::string e = pl::PegarValorExternalVar("gCodigoEstab");
    if (pl::StrToIntDef(e, 0) > 0) SetControlValues("CodigoEstab", e);
  }
  // In test mode no item is required, and the account look-ups, the folder, the sequence numbers
  // and the defaults below are not set.
  if (pl::ModoTeste()) {
    ForEach([this](pl::TnpqParamItem& i) { EdRequiredField(i.Alias, false); });
    return;
  }
  // The accounts' look-ups follow the company, bank and agency chosen.
  EdFindFieldControl("AgenciaOutraEmpresa").OnFiltroLookup = [this](pl::TnFraControle&, std::string& filtro) {
    // With no other company chosen the condition becomes "CodigoOutEmp = 0" instead of being
    // dropped, so the look-up does not open up to the agencies of all other companies.
    const int outra = pl::StrToIntDef(Param("CodigoOutEmpEmp"), 0);
    Acrescentar(filtro, "CodigoOutEmp = " + std::to_string(outra));
  };
  // Builds the filter handler for both account fields; the argument is the alias of the agency
  // item each one follows. The handler keeps the pointer and outlives this method, so pass a
  // string literal.
  auto conta = [this](const char* agencia) {
    return [this, agencia](pl::TnFraControle&, std::string& filtro) {
      const int banco = pl::StrToIntDef(Param("CodigoBanco"), 0);
      const int ag = pl::StrToIntDef(Param(agencia), 0);
      // A condition goes in just when the filter does not name that column yet and the item holds
      // a value above 0; an empty bank or agency therefore leaves the look-up wider instead of
      // empty.
      if (!TemCondicao(filtro, "CODIGOBANCO") && banco > 0) Acrescentar(filtro, "CodigoBanco = " + std::to_string(banco));
      if (!TemCondicao(filtro, "NUMEROAGENCIA") && ag > 0) Acrescentar(filtro, "NumeroAgencia = " + std::to_string(ag));
    };
  };
  EdFindFieldControl("NumeroConta1").OnFiltroLookup = conta("AgenciaEmpresa");
  EdFindFieldControl("NumeroContaOutraEmpresa").OnFiltroLookup = conta("AgenciaOutraEmpresa");
  if (!FPastaArq.empty()) SetControlValues("PastaArq", FPastaArq);
  // Acts as if the field had just been left, so that the next numbers of the paying account show
  // as the panel opens. The item passed matters to that handler just when it is the dissídio code.
  npqDovodOrozaParamExit(Item("NumeroSeqArq"));
  SetControlValues("QualBanco", "1");
  SetControlValues("TipoOperacao", "5");
  const int banco = pl::StrToIntDef(Param("Banco"), 0);
  // These are the three banks for which kForm opens and requires this date, so it starts empty and
  // the user has to enter it.
  if (banco == 10008 || banco == 10353 || banco == 20033) SetControlValues("pDataDisponivel", "");
}

// The paying account belongs either to a branch or to another company, and this opens the fields
// of one side and closes those of the other. If both are filled the other company wins; if neither
// is, both become required and the account fields stay as they are.
void TnmoxDPExportSal::TrocaEmpresaOutraEmpresa() {
  const bool temEstab = !pl::Trim(Param("CodigoEstab")).empty();
  const bool temOutra = !pl::Trim(Param("CodigoOutEmpEmp")).empty();
  // Each of the two is required just while the other is empty, so filling one is enough.
  EdRequiredField("CodigoOutEmpEmp", !temEstab);
  EdRequiredField("CodigoEstab", !temOutra);
  if (temOutra) {
    for (const char* a : {"AgenciaOutraEmpresa", "NumeroContaOutraEmpresa", "CodigoOutEmp"}) {
      EdEnabledField(a, true);
      EdRequiredField(a, true);
    }
    for (const char* a : {"AgenciaEmpresa", "NumeroConta1"}) {
      EdEnabledField(a, false);
      EdRequiredField(a, false);
      // A closed field is emptied as well, so an agency or account entered earlier for the other
      // side does not stay in the panel's values.
      if (!Param(a).empty()) SetControlValues(a, "");
    }
    EdRequiredField("Estabs", true);
  } else if (temEstab) {
    for (const char* a : {"AgenciaEmpresa", "NumeroConta1"}) {
      EdEnabledField(a, true);
      EdRequiredField(a, true);
    }
    EdRequiredField("Estabs", true);
    for (const char* a : {"AgenciaOutraEmpresa", "NumeroContaOutraEmpresa"}) {
      EdEnabledField(a, false);
      EdRequiredField(a, false);
      if (!Param(a).empty()) SetControlValues(a, "");
    }
    // CodigoOutEmp stops being required but is neither closed nor emptied: it also works as a
    // selection when a branch pays.
    EdRequiredField("CodigoOutEmp", false);
  }
}

// Empties the listed items that hold exactly "0", so that later tests for an empty value see them
// as not filled in. PensaoJud, pExportHolerit and pImprimirRel are not listed because 0 is a real
// choice there ("Não").
void TnmoxDPExportSal::LimparZeros() {
  for (const char* a : {"CodigoEmpresa", "CodigoEstab", "CodigoOutEmpEmp", "CodigoBanco", "AgenciaEmpresa",
                        "NumeroConta1", "AgenciaOutraEmpresa", "NumeroContaOutraEmpresa", "AgenciaFunc",
                        "CodigoPerCalc", "Estabs", "Organs", "CodigoOutEmp", "CodigoSind", "CodigoTipoContr",
                        "Funcs", "Tercs", "RPAs"})
    if (pl::Trim(Param(a)) == "0") SetControlValues(a, "");
}

// Applies the rules that follow a change of one item: first those of the item itself, then the
// ones shared by the whole panel, and last those that do not apply in the cloud.
void TnmoxDPExportSal::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  if (pl::ModoTeste()) return;
  // The changes below must not call this handler again.
  auto handler = std::move(npqDovodOroza->OnParamChange);
  // Moving the handler out does not guarantee that the member is left empty, so it is cleared
  // explicitly.
  npqDovodOroza->OnParamChange = nullptr;
  struct TRestaurar {
    pl::TnpqDovodOroza& p;
    decltype(handler)& h;
    // Being in a destructor, this puts the handler back on each way out: the early return for the
    // cloud, the normal end, and an exception raised by Reportar. Without it the panel would stop
    // reacting to changes.
    ~TRestaurar() { p.OnParamChange = std::move(h); }
  } restaurar{*npqDovodOroza, handler};
  const std::string alias = pl::UpperCase(item.Alias);
  if (alias == "CODIGOESTAB") {
    // The branches follow the branch while they hold only it (or nothing):
    // a selection given before the branch (the command line's order) stays.
    const std::string estabs = pl::Trim(Param("Estabs"));
    // With branch 1 and Estabs "1", changing to branch 2 makes Estabs "2"; with Estabs "1;3" the
    // selection is the user's and stays.
    if (estabs.empty() || estabs == FEstabAnterior)
      SetControlValues("Estabs", pl::Trim(Param("CodigoEstab")));
    // Stored after the comparison above, which needs the previous branch.
    FEstabAnterior = pl::Trim(Param("CodigoEstab"));
  }
  if (alias == "BANCO") {
    SetControlValues("pDataDisponivel", "");
    // The value is read just to see whether it converts; a bank code that does not is reported on
    // the Banco item. Where Reportar records the error instead of raising it, the rest of the
    // handler still runs.
    try {
      (void)item.GetAsInteger();
    } catch (const std::exception&) {
      Reportar("Este banco não está configurado nesta filial!", "Banco");
    }
  }
  if (alias == "NUMEROCONTA1") {
    const std::string c = Param("NumeroConta1");
    // "1234-5" becomes "12345", since ValidarDado accepts digits alone in the account.
    if (c.find('-') != std::string::npos) SetControlValues("NumeroConta1", pl::StringReplace(c, "-", ""));
  }
  if (alias == "GERARVLR") {
    // One option marked more than before is a click on it.
    const std::string g = Param("GerarVlr");
    int marcada = 0, novas = 0;
    // Going from "1" to "1;4" gives novas 1 and marcada 4. When several options appear at once the
    // list was given whole, not clicked, and is left as it is; ValidarDado judges it later.
    for (int o = 1; o <= 6; ++o)
      if (Ligado(g, o) && !Ligado(FGerarVlrAnterior, o)) marcada = o, ++novas;
    const std::string r = novas == 1 ? CliqueGerarVlr(g, marcada) : g;
    if (r != g) SetControlValues("GerarVlr", r);
  }
  // Both run whatever item changed, because the handler is off and values set above do not bring
  // their own rules with them.
  TrocaEmpresaOutraEmpresa();
  LimparZeros();
  // Done after LimparZeros, so that a "0" in CodigoOutEmpEmp has already been emptied and is
  // copied as empty.
  if (alias == "CODIGOOUTEMPEMP") SetControlValues("CodigoOutEmp", pl::Trim(Param("CodigoOutEmpEmp")));
  if (pl::EhCloud()) return;
  const int banco = pl::StrToIntDef(Param("Banco"), 0);
  // For these two banks kForm also closes Tercs, RPAs and PensaoJud; taking option 4 off keeps
  // GerarVlr in step with them.
  if (banco == 10033 || banco == 20033) {
    const std::string g = Param("GerarVlr");
    if (Ligado(g, 4)) SetControlValues("GerarVlr", Desmarcar(g, {4}));
    FTerceirosDesabilitado = true;
  } else {
    FTerceirosDesabilitado = false;
  }
  if (alias == "PCODIGOSINDDISSIDIO") {
    const std::string g = Param("GerarVlr");
    // A change of the dissídio code takes options 2, 4 and 6 off: "1;2;4" becomes "1".
    const std::string d = Desmarcar(g, {2, 4, 6});
    if (d != g) SetControlValues("GerarVlr", d);
    RestringirDissidio();
  }
  // Read back from the panel at the end, so options the rules above took off count as unmarked,
  // and marking them again is seen as a new click.
  FGerarVlrAnterior = Param("GerarVlr");
}

// Gives back the list with the options the bank cannot combine taken off. The list comes back
// unchanged over HTTP, for other banks, or when the option is not marked in it.
std::string TnmoxDPExportSal::CliqueGerarVlr(std::string g, int opcao) const {
  if (pl::EhHttpExe() || !Ligado(g, opcao)) return g;
  const int codigo = pl::StrToIntDef(Param("CodigoBanco"), 0);
  // The option just clicked wins: with "1;4" marked, a click on 2 makes "1;2;4" and leaves "2".
  // Options 1 and 4 may stay together, while 2 and 3 each push the other out.
  if (codigo == 85) {
    if (opcao == 1) g = Desmarcar(g, {2, 3});
    if (opcao == 2) g = Desmarcar(g, {1, 3, 4});
    if (opcao == 3) g = Desmarcar(g, {1, 2, 4});
    if (opcao == 4) g = Desmarcar(g, {2, 3});
  }
  // This looks at the list and not at the click, so third parties win even when marked earlier:
  // with "4" marked, a click on 1 makes "1;4" and gives "4" back.
  if (codigo == 212 && Ligado(g, 4)) g = Desmarcar(g, {1, 2, 3, 5});
  return g;
}

// Loads what is stored for the paying account: its next sequence numbers and its RAZAO. Leaving
// the dissídio code also looks up its grouping period.
void TnmoxDPExportSal::npqDovodOrozaParamExit(pl::TnpqParamItem& item) {
  // An empty or non-numeric item becomes 0, so the filter is complete SQL even while the panel is
  // half filled.
  const std::string empresa = Sql(pl::Variant(pl::StrToIntDef(Param("CodigoEmpresa"), 0)));
  const std::string estab = Sql(pl::Variant(pl::StrToIntDef(Param("CodigoEstab"), 0)));
  const std::string banco = Sql(pl::Variant(pl::StrToIntDef(Param("CodigoBanco"), 0)));
  const std::string agencia = Sql(pl::Variant(pl::StrToIntDef(Param("AgenciaEmpresa"), 0)));
  const std::string conta = Sql(pl::Variant(pl::Trim(Param("NumeroConta1"))));
  const std::string filtro = "CODIGOEMPRESA = " + empresa + " AND CODIGOESTAB   = " + estab +
                             " AND CODIGOBANCO   = " + banco + " AND NUMEROAGENCIA = " + agencia +
                             " AND NUMEROCONTA   = " + conta;
  // The filter text is the cache key: the table is read again just when the company, branch, bank,
  // agency or account differs from the last reading.
  if (filtro != FFiltro) {
    const pl::Variant v = pl::nDMSQLDataSet().PegarValorCampo("ESTABAGENCIA", "NUMEROSEQARQ, NUMEROSEQHOLERIT", filtro);
    // Emptied before the result is looked at, so an account that is not found does not keep the
    // numbers of the one before it.
    FSeq.clear();
    if (v.IsArray()) FSeq = v.AsArray();
    FFiltro = filtro;
  }
  if (FSeq.size() == 2) {
    // The table holds the last number used and the panel proposes the next: a stored 41 shows as
    // 42. A null column proposes nothing, and the payslip number is proposed just when
    // pExportHolerit is "1".
    if (!FSeq[0].IsClear()) SetControlValues("NumeroSeqArq", std::to_string(FSeq[0].AsInteger() + 1));
    if (pl::Trim(Param("pExportHolerit")) == "1" && !FSeq[1].IsClear())
      SetControlValues("NumeroSeqHolerit", std::to_string(FSeq[1].AsInteger() + 1));
  }
  const std::string filtroEstab = "CODIGOEMPRESA = " + empresa + " and CODIGOESTAB = " + estab +
                                  " and CODIGOBANCO = " + banco + " and NUMEROAGENCIA = " + agencia +
                                  " and NUMEROCONTA = " + conta;
  if (filtroEstab != FFiltroEstab) {
    FRazaoEstab = pl::nDMSQLDataSet().PegarValorCampo("ESTABAGENCIA", "RAZAO", filtroEstab);
    FFiltroEstab = filtroEstab;
  }
  if (!FRazaoEstab.IsClear() && !pl::VarToStr(FRazaoEstab).empty())
    SetControlValues("pRazaoEstab", pl::VarToStr(FRazaoEstab));
  if (pl::UpperCase(item.Alias) == "PCODIGOSINDDISSIDIO") {
    pl::TParams p;
    p.Add("CODIGOEMPRESA", pl::ftInteger).SetAsInteger(pl::StrToIntDef(Param("CodigoEmpresa"), 0));
    p.Add("CODIGOSINDDISSIDIO", pl::ftInteger).SetAsInteger(pl::StrToIntDef(Param("pCodigoSindDissidio"), 0));
    // The same calculation type that ValidarDissidio passes to its queries; the period proposed
    // here and the checks made there have to agree on it.
    p.Add("CODIGOTIPOCALC", pl::ftInteger).SetAsInteger(7);
    auto ds = pl::ExecutarSQL(TnMoxSQLExportSal::PegarSqlPeriodoCalculoDissidio(), p);
    ds->First();
    // The first row is taken; when there is none the item is emptied, so the period of a dissídio
    // chosen earlier does not remain. The user cannot correct it, as kForm keeps the item
    // disabled.
    SetControlValues("pCodigoPerCalcAgrupador",
                     ds->Eof() ? std::string() : ds->FieldByName("CODIGOPERCALCULO")->AsString());
  }
}

// Works from its arguments and reads the table on each call, touching neither the panel nor the
// numbers cached in FSeq.
std::string TnmoxDPExportSal::PegarNumeroSeqs(int empresa, int estab, int banco, int agencia,
                                              const std::string& conta) {
  const std::string filtro = "CODIGOEMPRESA = " + Sql(pl::Variant(empresa)) + " AND CODIGOESTAB   = " +
                             Sql(pl::Variant(estab)) + " AND CODIGOBANCO   = " + Sql(pl::Variant(banco)) +
                             " AND NUMEROAGENCIA = " + Sql(pl::Variant(agencia)) + " AND NUMEROCONTA   = " +
                             Sql(pl::Variant(conta));
  const pl::Variant v = pl::nDMSQLDataSet().PegarValorCampo("ESTABAGENCIA", "NUMEROSEQARQ, NUMEROSEQHOLERIT", filtro);
  std::string r;
  // Without an array of two values there is no account to number and the result is "{}". With 41
  // and null stored it is {"NumeroSeqArq":42}.
  if (v.IsArray() && v.ArrayLength() == 2) {
    if (!v[0].IsClear()) r += "\"NumeroSeqArq\":" + std::to_string(v[0].AsInteger() + 1);
    // The comma goes in just when the first member was written, so the document stays valid JSON
    // with either one missing.
    if (!v[1].IsClear()) r += std::string(r.empty() ? "" : ",") + "\"NumeroSeqHolerit\":" +
                              std::to_string(v[1].AsInteger() + 1);
  }
  return "{" + r + "}";
}

// Checks run from the cheapest to the costliest: single fields, then dates, then what the bank's
// layout can combine, and last the dissídio, which needs queries. A refusal ends them either by
// the exception from Reportar or by the return after it.
void TnmoxDPExportSal::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  if (pl::ModoTeste()) return;
  // Inside the automated calculation the first refusal is recorded and the
  // checks end there: nothing is exported.
  auto recusar = [this](const std::string& m, std::string_view alias = {}) {
    Reportar(m, alias);
    // The fixed true lets each check be written as "condition && recusar(...)" followed by a
    // return, which is reached when Reportar recorded the message instead of raising it.
    return true;
  };
  // Decides which agency and account are checked: those of the other company when one is given,
  // otherwise those of the branch.
  const bool outra = !pl::Trim(Param("CodigoOutEmpEmp")).empty();
  // A date not filled in reads as 0, which the checks below take as "not given".
  auto data = [this](const char* a) { return Item(a).IsNull() ? 0.0 : Item(a).GetAsDate(); };
  const auto menor = [](const std::string& a, const std::string& b) {
    return pl::Format("%0:s não pode ser menor que %1:s", {pl::Variant(a), pl::Variant(b)});
  };
  if (pl::Trim(Param(outra ? "AgenciaOutraEmpresa" : "AgenciaEmpresa")).empty() &&
      recusar("Número da Agência Inválido!"))
    return;
  if (pl::StrToIntDef(Param("CodigoEmpresa"), 0) < 1 && recusar("Código da Empresa inválido!")) return;
  if (pl::StrToIntDef(Param("CodigoEstab"), 0) < 1 && recusar("Código da Filial Inválido!")) return;
  const double inicial = data("DataInicial"), final_ = data("DataFinal"), gerac = data("DataGerac"),
               pgto = data("DataPgto");
  // An empty final date counts as 0, so it is refused here once there is an initial date. With
  // both empty this passes and the check for the initial date refuses.
  if (final_ < inicial && recusar(menor("Data final", "data inicial"))) return;
  if (gerac == 0 && recusar(pl::Format("Data %0:s deve ser uma data válida!", {pl::Variant(std::string("da Geração"))}))) return;
  if (inicial == 0 &&
      recusar("Informe a Data inicial: ela abre o intervalo dos pagamentos exportados (até a data final).",
              "DataInicial"))
    return;
  // Without a payment date each payee is paid on its period's payment date,
  // from the initial date on: none may come before the file is generated.
  if (pgto == 0 && inicial < gerac &&
      recusar(
          menor("Data inicial", "a data de geração") + " (" + pl::DateToStr(inicial) + ", geração em " +
              pl::DateToStr(gerac) +
              "): sem Data de Pagamento, cada favorecido é pago na data de pagamento do seu período, a "
              "partir da data inicial; informe a Data de Pagamento ou uma data inicial a partir da geração.",
          "DataPgto"))
    return;
  // Payment on the generation day itself is accepted.
  if (pgto != 0 && pgto < gerac && recusar(menor("Data de Pagamento", "a data de geração"))) return;
  const std::string conta = pl::Trim(Param(outra ? "NumeroContaOutraEmpresa" : "NumeroConta1"));
  // An empty account passes here and is refused below with its own message. The character is taken
  // as unsigned because std::isdigit is undefined for negative values, which accented letters can
  // give.
  if (!conta.empty() &&
      !std::all_of(conta.begin(), conta.end(), [](unsigned char c) { return std::isdigit(c); }) &&
      recusar("Número da Conta inválido (\"" + conta +
                  "\"): informe só os algarismos da conta, sem letras, "
                  "pontos nem traço.",
              outra ? "NumeroContaOutraEmpresa" : "NumeroConta1"))
    return;
  // Catches what the digit check lets through: an empty account and one made of zeros.
  if (pl::StrToIntDef(conta, 0) < 1 && recusar("Número da Conta deve ser maior que Zero!")) return;
  // Left empty, the run takes the stored number plus 1.
  if (!pl::Trim(Param("NumeroSeqArq")).empty() && pl::StrToIntDef(Param("NumeroSeqArq"), 0) < 1 &&
      recusar("Número seqüencial do arquivo deve ser maior que zero!"))
    return;
  if (pl::Trim(Param("PastaArq")).empty() && recusar("Favor Informar a Pasta de Geração do Arquivo!")) return;
  const int codigo = pl::StrToIntDef(Param("CodigoBanco"), 0);
  const std::string g = Param("GerarVlr");
  const bool sal = Ligado(g, 1), fer = Ligado(g, 2), resc = Ligado(g, 3), terc = Ligado(g, 4);
  // Takes off options 1 to 4 so the user marks them again; 5 and 6 stay, and over HTTP the list is
  // not touched. It has to run before recusar, which may raise.
  auto desmarcarQuatro = [&] {
    if (!pl::EhHttpExe()) SetControlValues("GerarVlr", Desmarcar(g, {1, 2, 3, 4}));
  };
  if (codigo == 85) {
    // Salaries and third parties form one group, vacation and termination the other, and a file
    // holds one group: "1;4" and "2;3" pass, "1;2" is refused. A list with none of the four, such
    // as "5", is refused too.
    const bool aceito = !pl::Trim(g).empty() && (((sal || terc) && !fer && !resc) || ((fer || resc) && !sal && !terc));
    if (!aceito) {
      desmarcarQuatro();
      if (recusar("O arquivo Cecred - 240 não permite a geração de Salários, Férias e Rescisão no mesmo arquivo.\r"
                  "Altere o parâmetro: GERAR e execute individualmente em arquivos separados.",
                  "GerarVlr"))
        return;
    }
  }
  if (codigo == 47) {
    const bool pensao = pl::StrToIntDef(Param("PensaoJud"), 0) != 0;
    // Third parties never go with salaries here: "1;4" is refused with or without a judicial
    // pension, while "4" alone passes just without one.
    const bool aceito = pensao ? (!terc && (sal || (fer && resc))) : ((sal && !terc) || (terc && !fer && !resc));
    if (!aceito) {
      desmarcarQuatro();
      if (recusar("Layout Banese não permite combinação Terceiros com outros pagamentos - Favor gerar separadamente",
                  pensao ? "PensaoJud" : "GerarVlr"))
        return;
    }
  }
  if (codigo == 745) {
    const std::string t = Param("pTipoContaExp");
    // Leaves options 1 and 3 of pTipoContaExp; an empty list passes as well.
    if ((Ligado(t, 2) || Ligado(t, 4) || Ligado(t, 5) || Ligado(t, 6)) &&
        recusar("Somente é Permitido os Tipo de Conta, Conta Corrente e DOC", "pTipoContaExp"))
      return;
  }
  // Kept for the end because it queries the database and may put a question to the user, which
  // would be pointless for a panel already refused.
  ValidarDissidio();
}

// Checks that the dissídio code and the calculation period fit together. Integration type 5 is a
// dissídio paid along with the monthly payroll, which needs a period; type 3 is one paid
// separately, which must not have one.
void TnmoxDPExportSal::ValidarDissidio() {
  const int empresa = pl::StrToIntDef(Param("CodigoEmpresa"), 0);
  const int dissidio = pl::StrToIntDef(Param("pCodigoSindDissidio"), 0);
  const int periodo = pl::StrToIntDef(Param("CodigoPerCalc"), 0);
  // The time of day is cut off, as the queries compare whole payment dates.
  const pl::TDateTime pgto = Item("DataPgto").IsNull() ? 0 : pl::DateOf(Item("DataPgto").GetAsDate());
  // Lists the integrations of the chosen dissídio that have the given type; the callers just ask
  // whether there is a first row.
  auto integrados = [&](int tipoIntegracao) {
    pl::TParams p;
    p.Add("CODIGOEMPRESA", pl::ftInteger).SetAsInteger(empresa);
    p.Add("CODIGOSINDDISSIDIOEMP", pl::ftInteger).SetAsInteger(dissidio);
    p.Add("CODIGOTIPOCALC", pl::ftInteger).SetAsInteger(7);
    p.Add("TIPOINTEGRACAO", pl::ftInteger).SetAsInteger(tipoIntegracao);
    return pl::ExecutarSQL(TnMoxSQLExportSal::PegarSqlDissidioPeriodoCalculoIntegrado(), p);
  };
  // Tells whether a type 5 integration is paid on the panel's payment date. The code is a dissídio
  // when porDissidio is true and a calculation period otherwise, so the flag and the code must be
  // changed together.
  auto mesmaData = [&](bool porDissidio, int codigo) {
    pl::TParams p;
    p.Add("CODIGOEMPRESA", pl::ftInteger).SetAsInteger(empresa);
    p.Add("PAGTO", pl::ftDate).SetAsDate(pgto);
    p.Add("CODIGOTIPOCALC", pl::ftInteger).SetAsInteger(7);
    p.Add("TIPOINTEGRACAO", pl::ftInteger).SetAsInteger(5);
    p.Add("CODIGO", pl::ftInteger).SetAsInteger(codigo);
    auto ds = pl::ExecutarSQL(TnMoxSQLExportSal::PegarSqlMesmaDataPagtoPeriodoCalculoIntegrado(porDissidio), p);
    ds->First();
    return !ds->Eof();
  };
  if (dissidio > 0) {
    auto tipo5 = integrados(5);
    tipo5->First();
    if (!tipo5->Eof()) {
      // Without salaries in the file there is no monthly pay to add the dissídio to, so no period
      // is asked for.
      if (!Ligado(Param("GerarVlr"), 1)) return;
      if (periodo > 0) {
        if (mesmaData(true, dissidio)) return;
        // The answer is the position in the button list, so 0 is "Sim" and accepts the period
        // despite the different date. Reordering the buttons would reverse the meaning.
        const int r = pl::nMessageDlg(
            "A data de Pagamento do Dissídio não é a mesma do cálculo mensal selecionado.\r"
            "Deseja realmente utilizar este Período de cálculo?",
            pl::mtConfirmation, {"Sim", "Não"}, 1, 1);
        if (r == 0) return;
        // "Não": the period chosen is not the one to pay with.
        Reportar("A data de Pagamento do Dissídio não é a mesma do cálculo mensal selecionado.", "CodigoPerCalc");
        return;
      }
      // Reached with salaries marked and no period: the two amounts have to be added up, so the
      // period cannot be left out.
      Reportar("Selecione o Período de Cálculo Mensal com a mesma data de pagamento do Dissídio!\r"
               "O Dissídio selecionado está programado para pagamento junto a Folha Mensal\r"
               "e os valores deverão ser somados.",
               "CodigoPerCalc");
      return;
    }
    // Type 3 is tried just when no type 5 integration exists. Its result is kept in the member and
    // not in a local, so it remains after this check.
    FCursorDissidio = integrados(3);
    FCursorDissidio->First();
    if (!FCursorDissidio->Eof()) {
      // The file then carries the dissídio values alone. This matches kForm, where the period
      // stops being required once a dissídio is given.
      if (periodo > 0)
        Reportar("O Período de Cálculo não deverá ser informado!\r"
                 "O Dissídio selecionado foi calculado para pagamento separado da Folha Mensal.\r"
                 "Serão gerados apenas os valores do dissídio. ",
                 "CodigoPerCalc");
      return;
    }
    // Neither type was found, so there is no calculated dissídio to pay.
    Reportar("Não foi encontrado integração do cálculo para o dissídio informado!", "pCodigoSindDissidio");
    return;
  }
  // The opposite case: no dissídio was given, but the period falls on the payment date of one
  // integrated with it, and paying the period alone would leave that part out. With no period
  // either there is nothing to compare.
  if (periodo > 0 && mesmaData(false, periodo))
    Reportar("Selecione o Código do Dissídio com a mesma data de pagamento do Período de Cálculo!\r"
             "O Período de Cálculo selecionado está programado para pagamento junto a Folha Complementar\r"
             "e os valores deverão ser somados ",
             "CodigoPerCalc");
}

void TnmoxDPExportSal::RunReport() {
  if (!Item("pImprimirRel").GetAsBoolean()) return;
  if (pl::EhHttpExe()) {
    // The web prints no letter: the notices say so beside the file written.
    MsgTree(pl::ntMsgAviso,
            "Imprimir Relatório: a carta ao banco não é impressa pela interface web; o arquivo foi gerado sem "
            "ela.");
    return;
  }
  // Both are applied again so that the letter gets the panel's final state, without "0" values or
  // the account of the side that does not pay.
  TrocaEmpresaOutraEmpresa();
  LimparZeros();
  // On the left is the name the report receives, on the right the panel alias it is read from.
  // They often differ, and CodigoBanco is sent under two names, so neither column can be derived
  // from the other.
  static constexpr std::pair<const char*, const char*> kCarta[] = {
      {"pQualBanco", "QualBanco"},
      {"pIgnoraBanco", "IgnoraBanco"},
      {"pCodigoEmpresa", "CodigoEmpresa"},
      {"pCodigoEstab", "CodigoEstab"},
      {"CodigoOutEmpEmp", "CodigoOutEmpEmp"},
      {"pCodigoBanco", "CodigoBanco"},
      {"BancoOutraEmpresa", "CodigoBanco"},
      {"pAgenciaEmpresa", "AgenciaEmpresa"},
      {"pCodigoContaBanco", "NumeroConta1"},
      {"AgenciaOutraEmpresa", "AgenciaOutraEmpresa"},
      {"NumeroContaOutraEmpresa", "NumeroContaOutraEmpresa"},
      {"pAgenciaFunc", "AgenciaFunc"},
      {"pPensaoJud", "PensaoJud"},
      {"pGerarValor", "GerarVlr"},
      {"pTipoContaExp", "pTipoContaExp"},
      {"pDataPgto", "DataPgto"},
      {"pDataInicial", "DataInicial"},
      {"pDataFinal", "DataFinal"},
      {"pCodigoSindDissidio", "pCodigoSindDissidio"},
      {"pCodigoPerCalcAgrupador", "pCodigoPerCalcAgrupador"},
      {"pCodigoPerCalc", "CodigoPerCalc"},
      {"pCodigoEstabN", "Estabs"},
      {"pCodigoFuncContr", "Funcs"},
      {"pCodigoTerc", "Tercs"},
      {"CodigoOutEmp", "CodigoOutEmp"},
      {"pOrgans", "Organs"},
      {"pCodigoSind", "CodigoSind"},
      {"pCodigoTipoContr", "CodigoTipoContr"},
      {"pValorLiqDe", "pValorLiqDe"},
      {"pValorLiqAte", "pValorLiqAte"},
      {"pRPAs", "RPAs"},
  };
  std::vector<std::pair<std::string, std::string>> pares;
  // Each value goes as trimmed text, dates and amounts included; an empty item is still sent, with
  // an empty value.
  for (const auto& [nome, alias] : kCarta) pares.emplace_back(nome, pl::Trim(Item(alias).GetText()));
  // The letter's printed layout is the report designer's; its values go to
  // the report output.
  pl::ReportSink().Relatorio("nmoxRRCartaBancaria", pares, {});
}

void TnmoxDPExportSal::Show() {
  // There is no wizard control when the panel is used outside the wizard, and then nothing is
  // taken over.
  if (!FWizardControl) return;
  const pl::Variant v = FWizardControl->GetValor("CODIGOSINDDISSIDIOEMP");
  const int codigo = pl::StrToIntDef(pl::Trim(pl::VarToStr(v)), 0);
  // A missing, blank or non-numeric code reads as 0 and leaves the panel's own dissídio code
  // alone, so showing the page without a shared code erases nothing.
  if (codigo > 0) SetControlValues("pCodigoSindDissidio", std::to_string(codigo));
}

}  // namespace staffdesk
