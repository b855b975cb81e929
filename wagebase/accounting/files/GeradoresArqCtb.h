#pragma once
// Dispatch of the accounting file generators by layout code (47 to 62, 64,
// 65, 67 to 70): the accounting run's output calls GerarArquivoLeiauteGerador
// for a group's container.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Variant.h"
#include "wagebase/accounting/Dadoscontabiliza.h"

class TnFra;
class TnGeneratorArqBase;
namespace pl {
class TnClientDataSet;
}

// What the run hands a generator.
struct TParamArqCtb {
  pl::TDateTime DataLcto = 0;
  int CodigoEmpresa = 0;      // the run's company number (AEmpresas as an integer)
  std::string PastaEmpresa;   // folder of that company number
  std::string PastaGeral;     // folder 0
  std::string NumeroDocto;    // document text typed for the run
  // Of the group just finished.
  int CodigoEmpresaGrupo = 0;
  int CodigoPerCalculo = 0;
  pl::TDateTime DataInicialFolha = 0;
  pl::TDateTime DataFinalFolha = 0;
  pl::TDateTime Compet = 0;
  int CodigoLayoutContabilizacao = 0;          // user layout chosen for the run, 0: the company's
  pl::TnClientDataSet* CurPlanoEspec = nullptr;  // the run's chart of accounts (CONTACTB, CLASSIFCONTA)
  TnFra* FraListaMsg = nullptr;
};

// True for the codes written by a generator of this folder.
bool EhLeiauteGerador(int codigoLayout);

// Creates the generator of the code, writes its file and frees it. Gives
// the file name the generator chose, or nothing for a code whose file name
// the run keeps as it was (68). Raises for a code that is not a generator's.
std::optional<std::string> GerarArquivoLeiauteGerador(int codigoLayout, TContabiliza* ctb, const TParamArqCtb& p);

// The generator of a code built on TnGeneratorArqBase, or nullptr.
std::unique_ptr<TnGeneratorArqBase> CriarGeradorArqTxtCtb(int codigoLayout, TContabiliza* ctb, const TParamArqCtb& p);
