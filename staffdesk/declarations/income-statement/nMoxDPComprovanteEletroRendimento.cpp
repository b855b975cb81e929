/*
 * Sets up and runs the screen that writes the electronic income statements. kForm defines the
 * fields the user fills, and its aliases are the keys by which ValidarDado and Executar read them
 * back. DataAnoBase turns the base-year text into a date for both, with 0 meaning no valid year.
 * ValidarDado refuses that 0, and Executar hands the date and the other selections to
 * TInformeRendimentosFontePagadora, which does the writing. The outcome is reported through
 * MsgTree.
 */
#include "staffdesk/declarations/income-statement/nMoxDPComprovanteEletroRendimento.h"

#include <exception>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "staffdesk/declarations/income-statement/nmoxOInformeRendimentosFontePagadora.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

// The number after each "=" in the option lists is the value Executar reads with Inteiro and
// passes on unchanged, so renumbering an option changes what the writer receives. 0 is "Não Gerar"
// in the three lists, and 7 exists for directors alone. Aliases must match the Param and Inteiro
// calls letter for letter, pTerceriro included.
const pl::ParamItemDef kForm[] = {
    {.Alias = "pAnoBase", .Caption = "Ano Base", .Dicionario = "DICANO", .Requerid = true,
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pDiretor", .Caption = "Diretores", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues =
         "Todos (Com e Sem IRRF)=1;Somente com IRRF=2;Somente sem IRRF=3;Quando houver Beneficiários com IRRF, "
         "Listar todos os Diretores/Sócios=4;Quando houver Beneficiários com IRRF, Listar Diretores/Sócios com IRRF "
         "mais Diretores/Sócios com rendimentos acima do Limite=5;Beneficiários com IRRF e/ou Diretores com "
         "Rendimentos Acima do Limite=6;Beneficiários com IRRF, Listar Diretores/Sócios com IRRF mais "
         "Diretores/Sócios com Limite acima de R$ 6.000,00=7;Não Gerar=0;",
     .Requerid = true, .Value = "1", .Tipo = TnTipoValor::Opcao},
    {.Alias = "pFuncionario", .Caption = "Funcionarios", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues =
         "Todos (Com e Sem IRRF)=1;Somente com IRRF=2;Somente sem IRRF=3;Quando houver Beneficiários com IRRF, "
         "Listar todos os Funcionários=4;Quando houver Beneficiários com IRRF, Listar Funcionários com IRRF mais "
         "Funcionários com rendimentos acima do Limite=5;Beneficiários com IRRF e/ou Funcionários com Rendimentos "
         "Acima do Limite=6;Não Gerar=0;",
     .Requerid = true, .Value = "1", .Tipo = TnTipoValor::Opcao},
    {.Alias = "pTerceriro", .Caption = "Terceiros", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues =
         "Todos (Com e Sem IRRF)=1;Somente com IRRF=2;Somente sem IRRF=3;Quando houver Beneficiários com IRRF, "
         "Listar todos os Terceiros=4;Quando houver Beneficiários com IRRF, Listar Terceiros com IRRF mais Terceiros "
         "com rendimentos acima de R$ 6.000,00=5;Beneficiários com IRRF e/ou Terceiros com Rendimentos Acima de "
         "R$ 6.000,00=6;Não Gerar=0;",
     .Requerid = true, .Value = "1", .Tipo = TnTipoValor::Opcao},
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoEstab", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pBeneficiarios", .Caption = "CPF/CNPJ/CEI Beneficiários", .Consult = "nArqDCDIRFREGBENEFICIARIO",
     .ConsultFields = "INSCRFEDERALBENEF", .ConsultMultSelect = true, .Tipo = TnTipoValor::Texto},
    {.Alias = "pDiretorio", .Caption = "Pasta Destino", .Dicionario = "DICDIRETORIO",
     .Hint = "Informe o destino do arquivo", .Requerid = true, .Tipo = TnTipoValor::Texto},
};

}  // namespace

TnMoxDPComprovanteEletroRendimento::TnMoxDPComprovanteEletroRendimento() = default;
TnMoxDPComprovanteEletroRendimento::~TnMoxDPComprovanteEletroRendimento() = default;

void TnMoxDPComprovanteEletroRendimento::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                          const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  // The doubled backslash stands for a single one in the category text; written once, it would
  // turn \20 into an octal escape.
  a.Category = "110 Arquivos\\20 DIRF";
  a.SetCaption("Comprovante Eletrônico de Rendimentos (xml)");
  a.MenuIndex = 60;
}

// kForm has static storage, so the returned span stays valid after the call.
std::span<const pl::ParamItemDef> TnMoxDPComprovanteEletroRendimento::FormParams() const { return kForm; }

// The message tree is switched on because Executar reports through it. The caption is set after
// the base call, so it replaces any caption set there.
void TnMoxDPComprovanteEletroRendimento::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDeclaracao::DepoisConfigurar(form);
  form.Caption = "Comprovante Eletrônico de Rendimentos Pagos e de Imposto sobre a Renda Retido na Fonte";
}

pl::TDateTime TnMoxDPComprovanteEletroRendimento::DataAnoBase(const std::string& texto) {
  const std::string t = pl::Trim(texto);
  const auto ano = [](const std::string& a) {
    // With exactly four digits, comparing as text agrees with comparing as numbers: 2025 passes,
    // while 1899, 25 and 20255 fail.
    return a.size() == 4 && a.find_first_not_of("0123456789") == std::string::npos && a >= "1900";
  };
  if (ano(t)) return pl::EncodeDate(pl::StrToIntDef(t, 0), 1, 1);
  // A date typed whole (dd/mm/aaaa).
  pl::TDateTime d = 0;
  const std::size_t barra = t.rfind('/');
  // Only the year after the last slash is checked here, and TryStrToDateTime judges the whole:
  // 15/03/2024 keeps its day and month, while 15/03/24 gives 0 because its year has two digits.
  return barra != std::string::npos && ano(t.substr(barra + 1)) && pl::TryStrToDateTime(t, d) ? d : 0;
}

// The base checks come first. DataAnoBase then reads the same text as Executar will, so a year
// accepted here yields the same date there; Executar does not test for 0 itself and depends on
// this check.
void TnMoxDPComprovanteEletroRendimento::ValidarDado() {
  TnDMDeclaracao::ValidarDado();
  // A year that reads as none would write the statements of no year (1899).
  if (DataAnoBase(Param("pAnoBase")) == 0)
    throw pl::EnParam(Item("pAnoBase"), "\"" + pl::Trim(Param("pAnoBase")) +
                                            "\" não é um ano: informe o Ano Base com quatro algarismos (por "
                                            "exemplo, 2025).");
}

// The base call and the writer's construction stand outside the try, so an exception from either
// reaches the caller; one raised while reading parameters or writing becomes a message instead.
void TnMoxDPComprovanteEletroRendimento::Executar() {
  TnDMDeclaracao::Executar();
  TInformeRendimentosFontePagadora escritor;
  try {
    const std::string empresas = pl::Trim(Param("pCodigoEmpresa"));
    const std::string estabs = pl::Trim(Param("pCodigoEstab"));
    const std::string beneficiarios = pl::Trim(Param("pBeneficiarios"));
    const pl::TDateTime anoBase = DataAnoBase(Param("pAnoBase"));
    escritor.Executar(empresas, estabs, beneficiarios, anoBase, Inteiro("pDiretor"), Inteiro("pFuncionario"),
                      Inteiro("pTerceriro"), pl::Trim(Param("pDiretorio")));
    // Says what was written, or that nothing was found.
    const std::string pasta = pl::Trim(Param("pDiretorio"));
    // The total of files less the income statements is reported as the number of health-plan
    // statements: 5 files with 3 income statements are shown as 3 and 2.
    if (escritor.ArquivosGravados() == 0)
      MsgTree(pl::ntMsgAviso, "Nenhum arquivo gerado: a DIRF do ano base " + pl::FormatDateTime("yyyy", anoBase) +
                                  " não tem rendimentos dos beneficiários, empresas e estabelecimentos selecionados.");
    else
      MsgTree(pl::ntMsgConfirmacao,
              "Arquivo gerado com sucesso: " + std::to_string(escritor.InformesGravados()) +
                  " informe(s) de rendimentos e " +
                  std::to_string(escritor.ArquivosGravados() - escritor.InformesGravados()) +
                  " informe(s) de plano de saúde em " + pasta);
  } catch (const std::exception& e) {
    // Nothing is rethrown or undone here, so files written before the error stay as the writer
    // left them.
    MsgTree(0, std::string("Problemas ao gravar o arquivo. Erro: ") + e.what());
  }
}

}  // namespace staffdesk

// Stands outside the namespace, hence the qualified class name.
PL_REGISTER_CLASS(staffdesk::TnMoxDPComprovanteEletroRendimento);
