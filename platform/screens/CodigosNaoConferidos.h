#pragma once
// Items of a screen whose code is not read as the panel reads the others
// (TnpqDovodOroza::ConferirSelecoesCadastradas), though their dictionary
// names a company, establishment, contract or period: a code the screen
// creates (it must not exist yet) is not read; a code of another company
// than the screen's is read within the companies of the item that names
// that company. Each entry says why.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class TnpqDovodOroza;
class TnpqParamItem;

struct TCodigoNaoConferido {
  const char* Tela;             // class of the screen
  const char* Item;             // alias of the item
  const char* LidoNaEmpresaDe;  // "": not read; else the alias of the item giving its company
  const char* Motivo;           // why
};

std::span<const TCodigoNaoConferido> CodigosNaoConferidos();
// The entry of the screen's item; nullptr when the item is read as the others.
const TCodigoNaoConferido* CodigoNaoConferido(std::string_view tela, std::string_view item);

// The check of ConferirSelecoesCadastradas for the panel of screen `tela`,
// its entries above applied; the warnings come back.
std::vector<std::string> ConferirSelecoesDaTela(const TnpqDovodOroza& painel, std::string_view tela,
                                                const std::function<bool(const TnpqParamItem&)>& ler);
// The companies a screen's run works on, as a selection text: its processing
// group's companies, else those of every company item shown that holds
// codes, else the selection's company ("" none).
std::string EmpresasDaTela(const TnpqDovodOroza& painel);

}  // namespace pl
