#pragma once
// The records of the RAIS declaration file, Normal (584 characters) and
// Genérico (428), built from the stored rows of the base year: the header
// (0), each establishment (1) with its employees (2), and the trailer (9).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "wagebase/rais-caged/Dadosrais.h"

class TnLinhaLeiaute;
class TnRegistroLeiaute;

namespace staffdesk {

// Variant of the file (pTipoArquivo).
enum class TnRaisTipoArquivo { Normal = 1, Generico = 2 };
// Declaration type (TipoRais): none, "1" Negativa, "2" Positiva.
enum class TnRaisTipoDeclaracao { Nenhuma, Negativa, Positiva };

// An establishment row of RAISREG1 with the employee rows of the run.
struct TRaisEstab {
  TReg1 r;  // the columns of RAISREG1 (the employees in its contract rows)
  std::int64_t InscrFedCentralRecolhSind = 0;
  bool TemEmpregados() const { return r.TotalReg2() > 0; }
  // InscrCaepf when not empty, else InscrEstab; digits as a number.
  std::int64_t Inscricao() const;
  // The first two characters of PrefixoEstab.
  std::string Prefixo() const;
  // "Empresa 1, estabelecimento 12345678000195/00".
  std::string Descricao() const;
};

// The values of the header record, already taken from their sources.
struct TRaisCabecalho {
  std::int64_t InscricaoDeclarante = 0;
  std::string PrefixoDeclarante;
  std::int64_t InscricaoResponsavel = 0;
  int TipoInscricaoResponsavel = 0;
  std::string Nome, Endereco, Complemento, Bairro, NomeMunicipio, UF, Email, NomeResponsavelCPF;
  std::int64_t Numero = 0, Cep = 0, CodigoMunicipio = 0, DDD = 0, Telefone = 0, CPF = 0, CREA = 0;
  bool Retificacao = false;
  pl::TDateTime DataRetificacao = 0, DataGeracao = 0, NascimentoResponsavel = 0;
};

// What the run adds to an establishment record.
struct TRaisRegrasEstab {
  int Sequencia = 0;
  int SemEmpregados = 0;      // the no-employee indicator
  int Ano = 0;                // rule of the year
  int PatAte5 = 0, PatAcima5 = 0;
  int Atividade = 1;          // 1 with payroll in the year, 2 without
};

const TnRegistroLeiaute& RegistroRais(int tipo, TnRaisTipoArquivo arquivo);

// Date digits in the pattern ("ddmmyyyy", "ddmm"); "0" (zeros) when none.
std::string DigitosData(pl::TDateTime data, const char* padrao);
// The year of the establishment record: the base year, or, for an
// establishment with a closing date, the base year when it is before the
// current year and the year before it otherwise.
int AnoDoEstabelecimento(int anoBase, pl::TDateTime dataEncer, int anoAtual);
// Hours of a month's minutes: rounded up only above half an hour.
std::int64_t HorasTrabalhadas(std::int64_t minutos);
// The time-control type of the establishment record; raises for a text
// that is not a number.
int TipoControlePonto(const std::string& texto, const std::string& estab);
// Counts of the PAT workers up to and above 5 minimum wages.
void ContarPAT(const TRaisEstab& e, int& ate5, int& acima5);
// Makes the admission dates of rows of one PIS distinct (day +1, +2 ...).
void DistinguirAdmissoes(TReg1& estab);

// The codes the layout requires that a record lacks: one text per missing
// code, naming the establishment (and the employee), the field and where it
// is registered; empty when the record is complete. A file with any of them
// is refused.
std::vector<std::string> CodigosFaltantesEstabelecimento(const TRaisEstab& e);
std::vector<std::string> CodigosFaltantesEmpregado(const TRaisEstab& e, const TReg2& f, int anoBase);
// The eSocial notice of a base year: groups 1 and 2 exempt (up to 2022);
// from 2023 on every group's RAIS taken from eSocial, no annual file.
std::string AvisoESocialRais(int anoBase);
// First base year whose RAIS comes from eSocial for every group.
inline constexpr int kAnoRaisPeloESocial = 2023;

void MontarRegistro0(TnLinhaLeiaute& l, const TRaisCabecalho& c, TnRaisTipoArquivo arquivo);
void MontarRegistro1(TnLinhaLeiaute& l, const TRaisEstab& e, const TRaisRegrasEstab& regras,
                     TnRaisTipoArquivo arquivo);
void MontarRegistro2(TnLinhaLeiaute& l, int sequencia, const TRaisEstab& e, const TReg2& f,
                     bool matriculaCategoria, TnRaisTipoArquivo arquivo);
void MontarRegistro9(TnLinhaLeiaute& l, int sequencia, std::int64_t inscricao, const std::string& prefixo,
                     int estabelecimentos, int empregados, TnRaisTipoArquivo arquivo);

}  // namespace staffdesk
