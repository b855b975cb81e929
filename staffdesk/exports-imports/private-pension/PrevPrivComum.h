#pragma once
// Shared parts of the three private-pension fund files: the header record,
// the code conversions of the fund's tables and the check of a filled line.
#include <string>
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {
class TRecord;
class TField;
}  // namespace pl

namespace staffdesk::prevpriv {

// Arguments every private-pension file is built from.
struct TArgsArquivo {
  int CodigoEmpresa = 0;
  int CodPlanoPrev = 0;
  int PeriodoCalc = 0;
  int CodPatroc = 0;
  pl::TDateTime Compet = 0;
  std::string Versao;     // "1" to "14"
  std::string Categoria;  // "B", "C" or "S"
};

// Header record 01: its fields, with FILLERFIM of the given width.
void DeclararRecord01(pl::TRecord* r, int larguraFillerFim);
void PreencherRecord01(pl::TRecord* r, const TArgsArquivo& a, pl::TDateTime dataGeracao);

// Renders every field of the record once, so that a number wider than its
// field stops the file here, naming the record, the field and whom the line
// is about (empty: nobody in particular).
void ConferirLinha(const pl::TRecord* r, const std::string& quem);

// Code conversions of the fund.
int EstadoCivil(int v);
int Escolaridade(int v);
std::string RetornaSexo(int v);
std::string RetornaUFNaturalidade(const std::string& v);
std::string RetornaTipoLog(const std::string& v);
int RetornaCausa(int v);
int RetornaFormaPgto(int v);
int SituacaoPatrocinador(int v);
int TipoDependente(int v);
int Nacionalidade(int v);
int PaisOrigem(int v);
// "P" earnings, "D" deductions, "T" the structures of the pension itself.
std::string TipoEvento(int tipo, const std::string& estrutura);

// Field readers tolerant of nulls and of numbers stored as text.
int Inteiro(const pl::TField* f);
std::string Texto(const pl::TField* f);
pl::TDateTime Data(const pl::TField* f);

}  // namespace staffdesk::prevpriv
