/*
 * Holds the growth and checked access of the declaration's record tree, and the column tables of
 * its four record layouts. A caller appends an establishment, takes it by the returned index, then
 * appends movements to it in the same way. Each layout is built on the first call of its function
 * and the same constant object is returned from then on, so callers may keep the reference.
 * Columns are counted from 1 with both ends included, and each table runs without gaps to column
 * 240, so a changed width moves every field after it.
 */
#include "wagebase/rais-caged/Dadoscaged.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

namespace {

// Indices start at 0 while the total is a count: asking for index 3 of 3 movements reports
// "Registro C 3 inexistente no CAGED (há 3)". Being noreturn, it lets the getters go straight on
// to the indexing.
[[noreturn]] void ForaDosLimites(const char* registro, int indice, int total) {
  throw pl::Exception(std::string("Registro ") + registro + " " + std::to_string(indice) +
                      " inexistente no CAGED (há " + std::to_string(total) + ")");
}

}  // namespace

// The index stays valid because records are appended at the end and there is no removal. The deque
// also keeps references to earlier records valid while new ones are appended, which a vector would
// not.
int TRegB::AddRegC() {
  regs_.emplace_back();
  return RegCCount() - 1;
}

TRegC& TRegB::GetRegC(int indice) {
  // The negative test must come before the cast to size_t, which would turn -1 into a huge
  // position.
  if (indice < 0 || indice >= RegCCount()) ForaDosLimites("C", indice, RegCCount());
  return regs_[static_cast<std::size_t>(indice)];
}

// Borrows the bounds check of the other overload. The const cast holds as long as that overload
// merely checks and indexes; a change that modified the record there would break the const promise
// here.
const TRegC& TRegB::GetRegC(int indice) const { return const_cast<TRegB*>(this)->GetRegC(indice); }

// The new establishment starts with no movements; its fields keep their defaults until the caller
// fills them.
int TCaged::AddRegB() {
  regs_.emplace_back();
  return RegBCount() - 1;
}

// Returns the stored record itself, not a copy, so AddRegC on the result adds to this declaration.
TRegB& TCaged::GetRegB(int indice) {
  if (indice < 0 || indice >= RegBCount()) ForaDosLimites("B", indice, RegBCount());
  return regs_[static_cast<std::size_t>(indice)];
}

// The constness carries on downwards: from this reference only the const GetRegC can be called, so
// a reader cannot alter movements either.
const TRegB& TCaged::GetRegB(int indice) const { return const_cast<TCaged*>(this)->GetRegB(indice); }

using K = TnTipoCampo;

// The competence takes six columns, 10 to 15, enough for MMYYYY. The two totals at 139 and 144
// have five columns each, so 99999 is the largest count that fits. The declarant's name has 35
// columns here against 40 for an establishment.
const TnRegistroLeiaute& LeiauteCagedA() {
  static const TnRegistroLeiaute r("CAGED L2009 registro A", 240,
                                   {{1, 1, K::Codigo, "Tipo de registro"},
                                    {2, 6, K::Codigo, "Leiaute"},
                                    {7, 8, K::Brancos, "Filler"},
                                    {9, 9, K::Numero, "Meio físico"},
                                    {10, 15, K::Numero, "Competência"},
                                    {16, 16, K::Numero, "Alteração"},
                                    {17, 21, K::Numero, "Sequência"},
                                    {22, 22, K::Numero, "Tipo de identificador"},
                                    {23, 36, K::Numero, "Identificador"},
                                    {37, 71, K::Texto, "Nome"},
                                    {72, 111, K::Texto, "Endereço"},
                                    {112, 119, K::Numero, "CEP"},
                                    {120, 121, K::Codigo, "UF"},
                                    {122, 125, K::Numero, "DDD"},
                                    {126, 133, K::Numero, "Telefone"},
                                    {134, 138, K::Numero, "Ramal"},
                                    {139, 143, K::Numero, "Total de estabelecimentos"},
                                    {144, 148, K::Numero, "Total de movimentações"},
                                    {149, 240, K::Brancos, "Filler final"}});
  return r;
}

// The identifier sits at 3 to 16, while record A has it at 23 to 36; the sequence is at 17 to 21
// in both. The first-day headcount has five columns and the CNAE seven.
const TnRegistroLeiaute& LeiauteCagedB() {
  static const TnRegistroLeiaute r("CAGED L2009 registro B", 240,
                                   {{1, 1, K::Codigo, "Tipo de registro"},
                                    {2, 2, K::Numero, "Tipo de identificador"},
                                    {3, 16, K::Numero, "Identificador"},
                                    {17, 21, K::Numero, "Sequência"},
                                    {22, 22, K::Numero, "Primeira declaração"},
                                    {23, 23, K::Numero, "Alteração"},
                                    {24, 31, K::Numero, "CEP"},
                                    {32, 36, K::Brancos, "Filler"},
                                    {37, 76, K::Texto, "Nome"},
                                    {77, 116, K::Texto, "Endereço"},
                                    {117, 136, K::Texto, "Bairro"},
                                    {137, 138, K::Codigo, "UF"},
                                    {139, 143, K::Numero, "Empregados no primeiro dia"},
                                    {144, 144, K::Codigo, "Porte"},
                                    {145, 151, K::Numero, "Atividade econômica"},
                                    {152, 155, K::Numero, "DDD"},
                                    {156, 163, K::Numero, "Telefone"},
                                    {164, 213, K::Texto, "E-mail"},
                                    {214, 240, K::Brancos, "Filler final"}});
  return r;
}

// Columns 1 to 21 match record B, so a movement repeats its establishment's key. The salary is a
// number of eight columns holding cents: 1234.56 is written from 123456, and 999999.99 is the
// largest that fits. The leaving day is a code rather than a number because it has to be able to
// stay blank, where a number of 0 stands for none in memory. The five fields from 160 to 210, on
// the toxicological exam and its doctor, carry extra arguments that the other fields leave at
// their defaults.
const TnRegistroLeiaute& LeiauteCagedC() {
  static const TnRegistroLeiaute r("CAGED L2009 registro C", 240,
                                   {{1, 1, K::Codigo, "Tipo de registro"},
                                    {2, 2, K::Numero, "Tipo de identificador"},
                                    {3, 16, K::Numero, "Identificador"},
                                    {17, 21, K::Numero, "Sequência"},
                                    {22, 32, K::Numero, "PIS"},
                                    {33, 33, K::Numero, "Sexo"},
                                    {34, 41, K::Numero, "Nascimento"},
                                    {42, 43, K::Numero, "Grau de instrução"},
                                    {44, 47, K::Brancos, "Filler"},
                                    {48, 55, K::Numero, "Salário"},
                                    {56, 57, K::Numero, "Horas semanais"},
                                    {58, 65, K::Numero, "Admissão"},
                                    {66, 67, K::Numero, "Tipo de movimento"},
                                    {68, 69, K::Codigo, "Dia de desligamento"},  // "05", or blanks
                                    {70, 109, K::Texto, "Nome"},
                                    {110, 117, K::Numero, "Número da CTPS"},
                                    {118, 121, K::Codigo, "Série da CTPS"},
                                    {122, 128, K::Codigo, "Indicador do acerto"},
                                    {129, 129, K::Numero, "Raça/cor"},
                                    {130, 130, K::Codigo, "Pessoa com deficiência"},
                                    {131, 136, K::Numero, "CBO"},
                                    {137, 137, K::Codigo, "Aprendiz"},
                                    {138, 139, K::Codigo, "UF da CTPS"},
                                    {140, 140, K::Codigo, "Tipo de deficiência"},
                                    {141, 151, K::Numero, "CPF"},
                                    {152, 159, K::Numero, "CEP de residência"},
                                    {160, 176, K::Codigo, "Número do exame toxicológico", {}, ' ', true},
                                    {177, 184, K::Codigo, "Data do exame toxicológico", {}, ' ', true},
                                    {185, 198, K::Codigo, "CNPJ do laboratório", {}, ' ', true},
                                    {199, 200, K::Codigo, "UF do CRM", {}, ' ', true},
                                    {201, 210, K::Codigo, "CRM", {}, ' ', true},
                                    {211, 211, K::Numero, "Trabalho parcial"},
                                    {212, 212, K::Numero, "Teletrabalho"},
                                    {213, 213, K::Numero, "Trabalho intermitente"},
                                    {214, 240, K::Brancos, "Filler final"}});
  return r;
}

// Carries neither a sequence nor an establishment key, unlike the other three records. The
// contact's CPF lies between a zero-filled stretch and a blank one, and the record ends in zeros
// instead of blanks, so the fillers cannot be swapped or merged.
const TnRegistroLeiaute& LeiauteCagedZ() {
  static const TnRegistroLeiaute r("CAGED L2009 registro Z", 240,
                                   {{1, 1, K::Codigo, "Tipo de registro"},
                                    {2, 41, K::Texto, "Nome do contato"},
                                    {42, 91, K::Texto, "E-mail do contato"},
                                    {92, 98, K::Zeros, "Zeros"},
                                    {99, 109, K::Numero, "CPF do contato"},
                                    {110, 231, K::Brancos, "Filler"},
                                    {232, 240, K::Zeros, "Zeros finais"}});
  return r;
}
