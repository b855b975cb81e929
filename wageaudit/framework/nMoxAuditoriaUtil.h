#pragma once
// What the audits share: the run's parameters read by name, the company
// list of the run, the checked selection filters and the texts of their
// messages.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "wageaudit/framework/nMoxAuditoria.h"

namespace pl {
class TParams;
class TField;
class TnClientDataSet;
}  // namespace pl

namespace auditoria {

int Inteiro(const pl::TParams& p, std::string_view nome);
pl::TDateTime Data(const pl::TParams& p, std::string_view nome);
std::string Texto(const pl::TParams& p, std::string_view nome);

// The companies to audit: those of the processing group, or the typed
// selection.
std::string Empresas(const pl::TParams& p);
// The checked conditions on the company and establishment columns (a
// selection of anything but codes and ranges raises before any query runs).
// With `sozinha` the company condition stands alone after WHERE ("1 = 1"
// for an empty selection); otherwise it begins with " AND ".
std::string Filtro(std::string_view colunaEmpresa, const std::string& empresas, std::string_view colunaEstab,
                   const pl::TParams& p, bool sozinha = false);

// The company condition of the registration audits: on `coluna`, the
// typed selection when there is one, else the companies of the processing
// group; every company when both are empty. With `comAnd` it begins with
// " AND " ("" for every company); otherwise it stands alone (" 1 = 1 ").
std::string FiltroEmpresaSelecionada(std::string_view coluna, const pl::TParams& p, bool comAnd);
// The one company the selection names; 0 for several, a range or none.
int EmpresaUnica(const pl::TParams& p);
// The age in completed years (the birthday of the current year reached) of
// a date column on the date parameter `hoje`, as the integer column `nome`.
std::string IdadeEmAnos(std::string_view coluna, std::string_view hoje, std::string_view nome);

// A field's text, integer (0 for none) and date (0 for none).
std::string Str(const pl::TnClientDataSet& ds, std::string_view campo);
int Int(const pl::TnClientDataSet& ds, std::string_view campo);
double Num(const pl::TnClientDataSet& ds, std::string_view campo);
pl::TDateTime Dt(const pl::TnClientDataSet& ds, std::string_view campo);
// A date in the short date format; "" for none.
std::string DataCurta(pl::TDateTime d);
// The key of a company's contract.
TnVariantArray Chave(int empresa, int contrato);
// The schema defines the table with all these columns (tables of modules
// built later are read only once they exist).
bool TabelaComColunas(std::string_view tabela, std::initializer_list<const char*> colunas);

}  // namespace auditoria
