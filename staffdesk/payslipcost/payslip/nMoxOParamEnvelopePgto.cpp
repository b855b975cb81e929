#include "staffdesk/payslipcost/payslip/nMoxOParamEnvelopePgto.h"

#include <charconv>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "platform/screens/ParamItem.h"

namespace {

using pl::ntcCheckListBox;
using pl::ntcComboBox;
using pl::ntcEdit;
using pl::ntcLinkEdit;
using pl::ParamItemDef;
using pl::TnTipoValor;

// Items without a caption start as layout 1, no INSS detail and no teacher
// base-salary detail.
const ParamItemDef kItens[] = {
    {.Alias = "pImprimirLogoMarca",
     .Caption = "Imprimir Logo Marca",
     .Dicionario = "DICSIMNAO",
     .Requerid = true,
     .Value = "0",
     .CaptionSeparador = "Layout"},
    {.Alias = "pImprimirMarcaDAgua",
     .Caption = "Imprimir Marca D'Água",
     .Dicionario = "DICSIMNAO",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pEmpresaMarcaDAgua",
     .Caption = "Empresa para Marca D'Água",
     .Dicionario = "CODIGOEMPRESA",
     .CtrlType = ntcLinkEdit,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pImprimirNegrito",
     .Caption = "Imprimir títulos em negrito",
     .Dicionario = "DICSIMNAO",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pModeloLayout", .Visible = false, .Value = "1", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pEmpresaAtiva",
     .Caption = "Empresa",
     .Dicionario = "CODIGOEMPRESA",
     .CtrlType = ntcLinkEdit,
     .Requerid = true,
     .CaptionSeparador = "Parâmetros",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoPerCalculo",
     .Caption = "Período de Cálculo",
     .Dicionario = "CODIGOPERCALCULO",
     .CtrlType = ntcLinkEdit,
     .ConsultFields =
         "((T_T.CODIGOTIPOCALC <> 7) OR (T_T.CODIGOTIPOCALC = 7 AND T_T.CODIGOSINDDISSIDIOEMP IS NULL) OR "
         "(T_T.CODIGOTIPOCALC = 7 AND NOT T_T.CODIGOSINDDISSIDIOEMP IS NULL AND T_T.TIPOINTEGRACAO = 3))",
     .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pConsidera",
     .Caption = "Considerar Emite Envelope?",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Sim=1;Não=2;Não, Ignorando Demitidos=3",
     .Requerid = true,
     .Value = "1"},
    {.Alias = "pImprFerias",
     .Caption = "Eventos de Férias?",
     .Dicionario = "DICSIMNAO",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pImprAuxDoenca",
     .Caption = "Eventos de Auxílio Doença?",
     .Dicionario = "DICSIMNAO",
     .Requerid = true,
     .Value = "1"},
    {.Alias = "pListarLiquido",
     .Caption = "Listar líquidos zerados",
     .Dicionario = "DICSIMNAO",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pExibirFelicitacao",
     .Caption = "Exibir Felicitação de Aniversário",
     .Dicionario = "DICSIMNAO",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pQuebraRateio",
     .Caption = "Quebrar por Obra/Tomador",
     .Dicionario = "DICSIMNAO",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pImpTomador",
     .Caption = "Imprimir Tomador",
     .Dicionario = "DICSIMNAO",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pMensagem", .Caption = "Mensagem", .CtrlType = ntcEdit, .Tipo = TnTipoValor::Texto},
    {.Alias = "pHoraDia",
     .Caption = "Exibir Referência",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Horas=1;Dias=2;Dias Exceto Faltas=3",
     .Hint = "Exibir a referência em horas ou dias",
     .Value = "1"},
    {.Alias = "pMoeda",
     .Caption = "Moeda",
     .Dicionario = "CODIGOMOEDA",
     .CtrlType = ntcLinkEdit,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pDiaConver",
     .Caption = "Dia Conversão",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Data Inicial do Cálculo=0;Data Final do Cálculo=1;Data do Pagamento=2",
     .Value = "0"},
    {.Alias = "pCalcMediaSal",
     .Caption = "Salário Professores",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Média=1;Menor=2;Maior=3;Não Calcular=0",
     .Value = "0"},
    {.Alias = "pQuantCopia",
     .Caption = "Quantidade Cópias",
     .CtrlType = ntcEdit,
     .Value = "1",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pModoPgto",
     .Caption = "Modo de Pagamento",
     .CtrlType = ntcCheckListBox,
     .CtrlNameValues = "Dinheiro=1;Cheque=2;Bancária=3"},
    {.Alias = "pPlanoSaude",
     .Caption = "Demonstrar Eventos de Plano de Saúde",
     .CtrlType = ntcComboBox,
     .CtrlNameValues =
         "Somente Evento=1;Totalizar por Operadora=2;Totalizar por Operadora/Titular/Dependente=3;"
         "Totalizar por Operadora/Beneficiários=4;",
     .Hint = "Forma de demonstrar os eventos de plano de saúde",
     .Requerid = true,
     .Value = "1",
     .CaptionSeparador = "Detalhamentos"},
    {.Alias = "pPensaoJudicial",
     .Caption = "Detalhar Eventos de Pensão Judicial",
     .Dicionario = "DICSIMNAO",
     .Hint = "Detalha os valores da Pensão Judicial a cada Beneficiário",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pDetalharINSS", .Dicionario = "DICSIMNAO", .Requerid = true, .Visible = false, .Value = "0"},
    {.Alias = "pProfessor",
     .Caption = "Detalhar Eventos Professores",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Não Detalhar=0;Por Evento=1;Por Tipo Aula=2",
     .Hint = "Detalhar Eventos Professores conforme o Tipo Aula",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pDemonstrarRefProfessor",
     .Caption = "Demonstrar Referência Professores",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Aulas Semanais=1;Horas=2",
     .Value = "1"},
    {.Alias = "pDetelharSalBase", .Visible = false, .Value = "0", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Dicionario = "CODIGOGRUPOPROC",
     .CtrlType = ntcLinkEdit,
     .CaptionSeparador = "Filtros",
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa",
     .Dicionario = "CODIGOEMPRESA",
     .CtrlType = ntcLinkEdit,
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoEstab",
     .Caption = "Filial",
     .Dicionario = "CODIGOESTAB",
     .CtrlType = ntcLinkEdit,
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pClassifOrgan",
     .Caption = "Organograma",
     .Dicionario = "CLASSIFORGAN",
     .CtrlType = ntcLinkEdit,
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr",
     .Caption = "Contrato do Empregado",
     .Dicionario = "CODIGOFUNCCONTR",
     .CtrlType = ntcLinkEdit,
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoTipoContr",
     .Caption = "Tipo Contrato",
     .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .CtrlType = ntcLinkEdit,
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoSind",
     .Caption = "Sindicato",
     .Dicionario = "CODIGOSIND",
     .CtrlType = ntcLinkEdit,
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pOrdenarEmpresa",
     .Caption = "Ordenar Empresa",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Código = 1; Nome = 2",
     .Requerid = true,
     .Value = "1",
     .CaptionSeparador = "Ordenação"},
    {.Alias = "pOrdenarFilial",
     .Caption = "Ordenar Filial",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Nenhum = 0; Código = 1; Nome = 2",
     .Requerid = true,
     .Value = "1"},
    {.Alias = "pOrdenarTomador",
     .Caption = "Ordenar Tomador",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Nenhum = 0;Código = 1; Nome = 2",
     .Hint = "Caso não seja efetuada a quebra por tomador este parâmetro será ignorado",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pOrdenarOrganograma",
     .Caption = "Ordenar Organograma",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Nenhum = 0; Classificacao = 1; Descricao = 2",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pOrdenarFuncionario",
     .Caption = "Ordenar Funcionário",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Código = 1; Nome = 2; Chapeira = 3",
     .Requerid = true,
     .Value = "1"},
    {.Alias = "pOrdenarEvento",
     .Caption = "Ordenar Evento",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Código=0;Descrição=1;Tipo=2;Nenhum=-1;Personalizar=-2",
     .Requerid = true,
     .Value = "0"},
    {.Alias = "pUtilizaSarvela",
     .Caption = "Utiliza Sarvela",
     .CtrlType = ntcCheckListBox,
     .CtrlNameValues = "Sim=1;Não=0",
     .Requerid = true,
     .Value = "0;1"},
};

}  // namespace

std::span<const pl::ParamItemDef> ItensPainelEnvelopePgto() { return kItens; }

void TnMoxOParamEnvelopePgto::CarregarParametros(pl::TnpqDovodOroza& AParams) { FParams = &AParams; }

const pl::TnpqDovodOroza& TnMoxOParamEnvelopePgto::Painel() const {
  if (!FParams) throw pl::Exception("TnMoxOParamEnvelopePgto: parâmetros não carregados");
  return *FParams;
}

int TnMoxOParamEnvelopePgto::Inteiro(const char* alias) const {
  const pl::TnpqParamItem& p = Painel().Param(alias);
  const std::string t = pl::Trim(p.GetAsString());
  return t.empty() ? 0 : p.GetAsInteger();
}

bool TnMoxOParamEnvelopePgto::Flag(const char* alias) const { return Inteiro(alias) == 1; }

std::string TnMoxOParamEnvelopePgto::Texto(const char* alias) const {
  return pl::Trim(Painel().Param(alias).GetAsString());
}

std::string TnMoxOParamEnvelopePgto::ConsideraEmiteEnvelope() const {
  return pl::ValorParaSQL(pl::Variant(Inteiro("pConsidera")));
}
int TnMoxOParamEnvelopePgto::RegraEmiteEnvelope() const {
  switch (Inteiro("pConsidera")) {
    case 1: return 1;
    case 2: return 0;
    case 3: return 2;
    default: return -1;
  }
}
TnDiaConversao TnMoxOParamEnvelopePgto::DiaConversao() const {
  return static_cast<TnDiaConversao>(Inteiro("pDiaConver"));
}
bool TnMoxOParamEnvelopePgto::ExibirFelicitacao() const { return Flag("pExibirFelicitacao"); }
bool TnMoxOParamEnvelopePgto::ImprAuxDoenca() const { return Flag("pImprAuxDoenca"); }
bool TnMoxOParamEnvelopePgto::ImprFerias() const { return Flag("pImprFerias"); }
bool TnMoxOParamEnvelopePgto::ImpTomador() const { return Flag("pImpTomador"); }
bool TnMoxOParamEnvelopePgto::ListarLiquidoZerado() const { return Flag("pListarLiquido"); }
std::string TnMoxOParamEnvelopePgto::Mensagem() const { return Painel().Param("pMensagem").GetAsString(); }
TnModeloLayoutHolerite TnMoxOParamEnvelopePgto::ModeloLayout() const {
  return static_cast<TnModeloLayoutHolerite>(Inteiro("pModeloLayout"));
}
int TnMoxOParamEnvelopePgto::Moeda() const { return Inteiro("pMoeda"); }
TnOrdenarPor TnMoxOParamEnvelopePgto::OrdenarEmpresa() const {
  return static_cast<TnOrdenarPor>(Inteiro("pOrdenarEmpresa"));
}
TnOrdenarPor TnMoxOParamEnvelopePgto::OrdenarFilial() const {
  return static_cast<TnOrdenarPor>(Inteiro("pOrdenarFilial"));
}
TnOrdenarPor TnMoxOParamEnvelopePgto::OrdenarOrganograma() const {
  return static_cast<TnOrdenarPor>(Inteiro("pOrdenarOrganograma"));
}
TnOrdenarPor TnMoxOParamEnvelopePgto::OrdenarFuncionario() const {
  return static_cast<TnOrdenarPor>(Inteiro("pOrdenarFuncionario"));
}
TnOrdenarPor TnMoxOParamEnvelopePgto::OrdenarTomador() const {
  return static_cast<TnOrdenarPor>(Inteiro("pOrdenarTomador"));
}
TnOrdenarEvento TnMoxOParamEnvelopePgto::OrdenarEvento() const {
  return static_cast<TnOrdenarEvento>(Inteiro("pOrdenarEvento"));
}
bool TnMoxOParamEnvelopePgto::PensaoJudicial() const { return Flag("pPensaoJudicial"); }
bool TnMoxOParamEnvelopePgto::DetalharINSS() const { return Flag("pDetalharINSS"); }
TnProfessor TnMoxOParamEnvelopePgto::Professor() const {
  return static_cast<TnProfessor>(Inteiro("pProfessor"));
}
int TnMoxOParamEnvelopePgto::QuantCopia() const { return Inteiro("pQuantCopia"); }
bool TnMoxOParamEnvelopePgto::QuebraRateio() const { return Flag("pQuebraRateio"); }
TnDetalharSalBaseProf TnMoxOParamEnvelopePgto::DetalharSalBaseProf() const {
  return static_cast<TnDetalharSalBaseProf>(Inteiro("pDetelharSalBase"));
}
int TnMoxOParamEnvelopePgto::CodigoEmpresaAtiva() const { return Inteiro("pEmpresaAtiva"); }

std::string TnMoxOParamEnvelopePgto::Filtro(const char* coluna, const char* alias, int tipo) const {
  const std::string t = Texto(alias);
  return t.empty() ? std::string() : pl::FilterInterval(coluna, t, tipo);
}

std::string TnMoxOParamEnvelopePgto::EmpresaAtiva() const {
  return Filtro("PC.CODIGOEMPRESA", "pEmpresaAtiva", pl::tiNumeric);
}
std::string TnMoxOParamEnvelopePgto::CodigoEmpresa() const {
  return Filtro("PERC.CODIGOEMPRESA", "pCodigoEmpresa", pl::tiNumeric);
}
std::string TnMoxOParamEnvelopePgto::PeriodoCalculo() const {
  return Filtro("PC.CODIGOPERCALCULO", "pCodigoPerCalculo", pl::tiNumeric);
}
std::string TnMoxOParamEnvelopePgto::Estab() const {
  return Filtro("FL.CODIGOESTAB", "pCodigoEstab", pl::tiNumeric);
}
std::string TnMoxOParamEnvelopePgto::Organograma() const {
  return Filtro("FL.CLASSIFORGAN", "pClassifOrgan", pl::tiString);
}
std::string TnMoxOParamEnvelopePgto::CodigoFuncContrato() const {
  return Filtro("FC.CODIGOFUNCCONTR", "pCodigoFuncContr", pl::tiNumeric);
}
std::string TnMoxOParamEnvelopePgto::CodigoTipoContr() const {
  return Filtro("FC.CODIGOTIPOCONTR", "pCodigoTipoContr", pl::tiNumeric);
}
std::string TnMoxOParamEnvelopePgto::UtilizaSarvela() const {
  return Filtro("FC.UTILIZASARVELA", "pUtilizaSarvela", pl::tiString);
}
std::string TnMoxOParamEnvelopePgto::ModoPgto() const {
  return Filtro("FC.MODOPGTO", "pModoPgto", pl::tiNumeric);
}

std::string TnMoxOParamEnvelopePgto::GrupoProcessamento() const {
  const std::string t = Texto("pCodigoGrupoProc");
  if (t.empty()) return {};
  return " JOIN GRUPOEMPRESA GE ON GE.CODIGOEMPRESAPROC = FC.CODIGOEMPRESA AND " +
         pl::FilterInterval("GE.CODIGOGRUPOPROC", t, pl::tiNumeric, 0, false) + " ";
}

std::string TnMoxOParamEnvelopePgto::PegarFiltroPrincipal() const {
  return EmpresaAtiva() + CodigoEmpresa() + PeriodoCalculo() + Estab() + Organograma() +
         CodigoFuncContrato() + CodigoTipoContr();
}
std::string TnMoxOParamEnvelopePgto::PegarFiltroEventos() const {
  return EmpresaAtiva() + CodigoEmpresa() + PeriodoCalculo() + Estab() + Organograma() + CodigoFuncContrato();
}
std::string TnMoxOParamEnvelopePgto::PegarFiltroEventosRateio() const {
  return EmpresaAtiva() + CodigoEmpresa() + PeriodoCalculo() + CodigoFuncContrato();
}

std::string TnMoxOParamEnvelopePgto::ListaEmpresasGrupo() const {
  // The group item as an integer; 0 when it is not a number.
  const std::string g = Texto("pCodigoGrupoProc");
  int grupo = 0;
  const auto [fim, erro] = std::from_chars(g.data(), g.data() + g.size(), grupo);
  if (erro != std::errc() || fim != g.data() + g.size()) grupo = 0;
  return pl::EmpresasGrupoCalculo(grupo, Texto("pCodigoEmpresa"), true);
}

std::string TnMoxOParamEnvelopePgto::PegarFiltroPlanoDeSaude() const {
  std::string f = pl::FilterInterval("C.CodigoEmpresa", ListaEmpresasGrupo(), pl::tiNumeric) +
                  Filtro("C.CodigoFuncContr", "pCodigoFuncContr", pl::tiNumeric);
  if (Inteiro("pPlanoSaude") == 4) f += pl::StringReplace(UtilizaSarvela() + ModoPgto(), "FC.", "F.");
  return f;
}

std::string TnMoxOParamEnvelopePgto::FiltroDissidio(const char* colEmpresa, const char* colPeriodo,
                                                    const char* colContrato) const {
  return pl::FilterInterval(colEmpresa, ListaEmpresasGrupo(), pl::tiNumeric) +
         Filtro(colPeriodo, "pCodigoPerCalculo", pl::tiNumeric) +
         Filtro(colContrato, "pCodigoFuncContr", pl::tiNumeric);
}
std::string TnMoxOParamEnvelopePgto::PegarFiltroEventosDissidioMensal() const {
  return FiltroDissidio("DISSIDIO.CODIGOEMPRESA", "PCMENSAL.CODIGOPERCALCULO", "DISSIDIO.CODIGOFUNCCONTR");
}
std::string TnMoxOParamEnvelopePgto::PegarFiltroEventosDissidioMensalTotalizado() const {
  return FiltroDissidio("CECOMPLEMENTAR.CODIGOEMPRESA", "PCMENSAL.CODIGOPERCALCULO",
                        "CECOMPLEMENTAR.CODIGOFUNCCONTR");
}
std::string TnMoxOParamEnvelopePgto::PegarFiltroEventosDissidioComplementar() const {
  return FiltroDissidio("DISSIDIO.CODIGOEMPRESA", "PCCOMPLEMENTAR.CODIGOPERCALCULO",
                        "DISSIDIO.CODIGOFUNCCONTR");
}
std::string TnMoxOParamEnvelopePgto::PegarFiltroEventosDissidioComplementarTotalizado() const {
  return FiltroDissidio("CECOMPLEMENTAR.CODIGOEMPRESA", "CECOMPLEMENTAR.CODIGOPERCALCULO",
                        "CECOMPLEMENTAR.CODIGOFUNCCONTR");
}
std::string TnMoxOParamEnvelopePgto::PegarFiltroMemoriaCalculo() const {
  return pl::FilterInterval("C.CODIGOEMPRESA", ListaEmpresasGrupo(), pl::tiNumeric) +
         Filtro("C.CODIGOFUNCCONTR", "pCodigoFuncContr", pl::tiNumeric);
}
