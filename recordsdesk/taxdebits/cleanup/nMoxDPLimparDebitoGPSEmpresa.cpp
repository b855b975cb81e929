/*
 * Gives the clean-up of GPS debits its parameter form and runs it: the base class does the
 * cleaning over the selection made here, and one reopening step follows it.
 */
#include "recordsdesk/taxdebits/cleanup/nMoxDPLimparDebitoGPSEmpresa.h"

#include "platform/core/ClassRegistry.h"
#include "platform/screens/Painel.h"

using namespace pl;

// Only the two dates are required; the other parameters may be left empty. pCodigoPerCalculo is
// hidden, so it carries a value set by a caller and not one typed on the form.
const ParamItemDef TnMoxDPLimparDebitoGPSEmpresa::Form[] = {
    {.Alias = "pDataInicial",
     .Caption = "Data Inicial",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data inicial para limpeza dos débitos",
     .Requerid = true},
    {.Alias = "pDataFinal",
     .Caption = "Data Final",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data final para limpeza dos débitos",
     .Requerid = true},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CODIGOGRUPOPROC",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true},
    {.Alias = "pCodigoEstab", .Caption = "Estabelecimento"},
    {.Alias = "pValorMinimo", .Caption = "Valor Mínimo", .Dicionario = "DICVALOR"},
    {.Alias = "pValorMaximo", .Caption = "Valor Máximo", .Dicionario = "DICVALOR"},
    {.Alias = "pCodigoGrupoImposto"},
    {.Alias = "pCodigoImposto"},
    {.Alias = "pVariacaoImposto"},
    {.Alias = "pTipoGPS1", .Caption = "Tipos de GPS"},
    {.Alias = "pCodigoPerCalculo", .Visible = false},
};

std::span<const ParamItemDef> TnMoxDPLimparDebitoGPSEmpresa::FormParams() const { return Form; }

void TnMoxDPLimparDebitoGPSEmpresa::Executar() {
  TnMoxDPLimparDebitoBase::Executar();
  // Runs after the base clean-up has returned; an exception there leaves this step undone.
  ReabrirOcorrenciaVask();
}

PL_REGISTER_CLASS(TnMoxDPLimparDebitoGPSEmpresa);
