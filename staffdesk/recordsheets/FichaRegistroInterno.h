#pragma once
// Shared by the record-sheet loaders: dataset layouts, location rules and
// the field-setting rules of the copy steps.
#include <span>
#include <string>
#include <string_view>

#include "platform/data/ClientDataSet.h"

namespace ficha {

// One field of a dataset layout. Opcoes: "value=text;value=text".
struct TnCampoFicha {
  const char* Nome;
  pl::TFieldType Tipo;
  int Tamanho = 0;  // text width; decimals of a decimal
  bool Obrigatorio = false;
  const char* Rotulo = "";
  const char* Opcoes = "";
  bool Oculto = false;
};

// The layout of a dataset by its name; empty when unknown.
std::span<const TnCampoFicha> Layout(std::string_view dataset);
// Each loader file gives its layouts.
std::span<const TnCampoFicha> LayoutFuncionarios(std::string_view dataset);
std::span<const TnCampoFicha> LayoutLocais(std::string_view dataset);
std::span<const TnCampoFicha> LayoutHistoricos(std::string_view dataset);
std::span<const TnCampoFicha> LayoutEventos(std::string_view dataset);

// Closes, defines from the layout and creates the dataset.
void Definir(pl::TnClientDataSet& ds);
// Empties an open dataset, creates a closed one.
void Preparar(pl::TnClientDataSet& ds);

// The option text of a stored value ("" when none).
std::string OpcaoTexto(std::string_view opcoes, std::string_view valor);

// The location row of a history row dated `data` (an SQL expression):
// R1 in force or next, R1s the same with a transfer on that date only,
// R2 latest of any type, R3 latest type-1, R4 every row. FL joins FC.
std::string RegraLocalR1(std::string_view data);
std::string RegraLocalR1s(std::string_view data);
std::string RegraLocalR2();
std::string RegraLocalR3();
std::string RegraLocalR4();

// Takes the index off a dataset while a copy appends to it, and puts it back
// (one sort) at the end: appending out of key order stays cheap.
class TnSemIndice {
 public:
  explicit TnSemIndice(pl::TnClientDataSet& ds) : ds_(ds), chave_(ds.GetIndexFieldNames()) {
    if (!chave_.empty()) ds_.SetIndexFieldNames("");
  }
  ~TnSemIndice() {
    if (!chave_.empty()) ds_.SetIndexFieldNames(chave_);
  }
  TnSemIndice(const TnSemIndice&) = delete;
  TnSemIndice& operator=(const TnSemIndice&) = delete;

 private:
  pl::TnClientDataSet& ds_;
  std::string chave_;
};

// The copy rule of the generic copy: integers below 1 and dates not above
// zero become null.
void SetarCampoCopia(pl::TField& destino, const pl::TField& origem);
// The rule of the main data: values as they come, a date only when the
// column's text is not blank, a non-numeric text of an integer field null.
void SetarCampoPrincipal(pl::TField& destino, const pl::TField& origem);

}  // namespace ficha
