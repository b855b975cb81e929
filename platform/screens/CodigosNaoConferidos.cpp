/*
 * Holds a fixed table of screen items whose codes are checked differently from the rest, and looks
 * entries up by screen class and item alias. An entry with an empty LidoNaEmpresaDe takes its item
 * out of the reading, while a filled one names where the company comes from. The table is
 * constant, so lookups share no changing state.
 */
#include "platform/screens/CodigosNaoConferidos.h"

#include "platform/core/StrUtils.h"

namespace pl {

namespace {

// The key is the pair of screen and item, because an alias alone is ambiguous: pCodigoFuncContr is
// tied to company items in the two TnMoxDPHolerite screens but is not read at all in
// TnMoxDPGerarLctoHoras. LidoNaEmpresaDe may hold two aliases separated by a semicolon.
constexpr TCodigoNaoConferido kCodigos[] = {
    // Codes the screen creates: they must not exist yet.
    {"TnMoxDPTrocarFunc", "CodigoFuncContrDest", "",
     "o contrato destino é o código novo do contrato: a tela recusa um código que já existe"},
    // Codes read in another company than the screen's first company item.
    {"TnMoxDPDuplicarOrganograma", "pCodigoFilialDest", "pCodigoEmpresaDest",
     "as filiais destino são as das empresas destino, não as da empresa de origem"},
    {"TnMoxDPHoleriteRelGrafico", "pCodigoEstab", "pCodigoEmpresa;pEmpresaAtiva",
     "as filiais são as das empresas impressas, não a da marca d'água"},
    {"TnMoxDPHoleriteRelGrafico", "pCodigoFuncContr", "pCodigoEmpresa;pEmpresaAtiva",
     "os contratos são os das empresas impressas, não a da marca d'água"},
    {"TnMoxDPHoleriteRelEnvelopadora", "pCodigoEstab", "pCodigoEmpresa;pEmpresaAtiva",
     "as filiais são as das empresas impressas, não a da marca d'água"},
    {"TnMoxDPHoleriteRelEnvelopadora", "pCodigoFuncContr", "pCodigoEmpresa;pEmpresaAtiva",
     "os contratos são os das empresas impressas, não a da marca d'água"},
    // Codes the screen refuses itself, in its own words, before any work.
    {"TnMoxDPHoleriteRelGrafico", "pEmpresaAtiva", "", "a tela recusa a empresa não cadastrada, nomeando-a"},
    {"TnMoxDPHoleriteRelGrafico", "pCodigoPerCalculo", "",
     "a tela confere o período na empresa do holerite (pEmpresaAtiva), não na da marca d'água"},
    {"TnMoxDPHoleriteRelEnvelopadora", "pEmpresaAtiva", "", "a tela recusa a empresa não cadastrada, nomeando-a"},
    {"TnMoxDPHoleriteRelEnvelopadora", "pCodigoPerCalculo", "",
     "a tela confere o período na empresa do holerite (pEmpresaAtiva), não na da marca d'água"},
    {"TnmoxDPTransfFunc", "CodigoFuncContrOrig", "",
     "a tela confere o contrato na empresa de origem e a nomeia na recusa"},
    {"TnMoxDPCriarPeriodoCalculoAutomatico", "pEmpresas", "",
     "a tela nomeia de uma vez todas as empresas da lista que não estão cadastradas"},
    {"TnMoxDPCriarPeriodoCalculoAutomatico", "pCodigoTipoCalc", "",
     "a tela recusa o tipo de cálculo que não é um número ou não existe, nomeando-o"},
    {"TnMoxDPExcluirPeriodoCalculoAutomatico", "pCodigoTipoCalc", "",
     "a tela recusa o tipo de cálculo que não é um número positivo, e só exclui períodos que existem"},
    {"TnMoxDPAlocacaoMaoObraCloud", "pFilial", "",
     "a descrição da tela dá a recusa da filial que a empresa não tem: \"Filial não cadastrada.\""},
    {"TnMoxDPGerarLctoHoras", "pCodigoFuncContr", "",
     "a descrição da tela dá a recusa de uma seleção sem empregado: \"Nenhum Empregado selecionado.\""},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run and the caller frees
// nothing.
std::span<const TCodigoNaoConferido> CodigosNaoConferidos() { return kCodigos; }

const TCodigoNaoConferido* CodigoNaoConferido(std::string_view tela, std::string_view item) {
  // A linear search ignoring letter case, so "TnmoxDPTransfFunc" matches whatever case the class
  // name uses. The pointer returned refers to the static table.
  for (const TCodigoNaoConferido& c : kCodigos)
    if (SameText(c.Tela, tela) && SameText(c.Item, item)) return &c;
  // A null result is the ordinary case: the item gets the common check.
  return nullptr;
}

}  // namespace pl
