#pragma once
// The CAGED declaration in memory, as the generator fills it and the CAGED
// screen writes it: record A (the authorised declarant and the totals),
// records B (establishments), each with its movement records (C, or X in the
// corrections), and record Z (the contact person).
//
// The widths of the file's fields are those of the public CAGED layout
// "L2009" (CAGED manual, records of 240 characters); LeiauteCaged* give them
// as layout records, so the writer refuses a number, code or date that does
// not fit and cuts only the free texts (names, addresses, district, e-mail).
#include <cstdint>
#include <deque>
#include <string>

#include "platform/core/Variant.h"

class TnRegistroLeiaute;

// A movement record (admission, transfer-in or termination).
struct TRegC {
  std::int32_t CodigoFuncContr = 0;
  std::string TipoRegistro;            // "C", or "X" in the corrections
  std::int32_t TipoIdentificador = 0;  // the establishment's inscription type
  std::int64_t NumeroIdentificador = 0;
  std::int32_t Sequencia = 0;
  std::int64_t PIS = 0;
  std::int32_t Sexo = 0;             // 1 male, 2 female
  std::int32_t DataNascimento = 0;   // DDMMYYYY as a number
  std::int32_t GrauInstrucao = 0;
  std::string Filler1;
  std::int64_t Remuneracao = 0;      // cents
  std::int32_t HorasSemanais = 0;
  std::int32_t DataAdmissao = 0;     // DDMMYYYY as a number
  std::int32_t TipoMovimento = 0;
  std::int32_t DiaDesligamento = 0;  // 0 when the movement has none
  std::string Nome;
  std::string NumeroCTPS;
  std::string SerieCTPS;
  std::string UFCTPS;
  std::string Atualizacao;
  std::int32_t RacaCor = 0;
  std::string Deficiencia;  // "0" none, "1".."6", "5" for several
  std::string CBO;
  std::string Aprendiz;  // "1" apprentice, "2" not
  std::int64_t CPF = 0;
  std::int32_t CEP = 0;
  std::string NumeroExameToxicologico;
  std::string DataExameMedico;  // DDMMYYYY digits
  std::string CnpjLaboratorio;
  std::string UFCRM;
  std::string CRM;
  std::string Filler2;
  std::int32_t RecebSeguroDesemprego = 0;
  pl::TDateTime DataAdm = 0;
  std::int32_t TrabalhoParcial = 2;       // 1 yes, 2 no
  std::int32_t Teletrabalho = 2;          // 1 yes, 2 no
  std::int32_t TrabalhoIntermitente = 2;  // 1 yes, 2 no
};

// An establishment record with its movement records.
class TRegB {
 public:
  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoEstab = 0;
  std::string TipoRegistro;  // "B"
  std::int32_t TipoIdentificador = 0;
  std::int64_t NumeroIdentificador = 0;
  std::int32_t Sequencia = 0;
  std::int32_t PrimeiraDeclaracao = 0;  // 1 first declaration, 2 not
  std::int32_t Alteracao = 0;           // 2 address changed in the period, else 1
  std::int32_t CEP = 0;
  std::string Filler1;
  std::string Nome;
  std::string Endereco;
  std::string Bairro;
  std::string UF;
  std::int32_t TotalEmpregadosExistentes = 0;  // on the first day of the period
  std::string Porte;
  std::int32_t AtividadeEconomica = 0;  // CNAE, 7 digits
  std::int32_t DDD = 0;
  std::int64_t Telefone = 0;
  std::string Email;
  std::string Filler2;

  // Appends an empty movement record; its index.
  int AddRegC();
  TRegC& GetRegC(int indice);
  const TRegC& GetRegC(int indice) const;
  int RegCCount() const { return static_cast<int>(regs_.size()); }

 private:
  std::deque<TRegC> regs_;
};

class TCaged {
 public:
  // Record A.
  std::string TipoRegistroA;  // "A"
  std::string Leiaute;        // "L2009"
  std::string FillerA1;
  std::int32_t MeioFisico = 0;
  std::int32_t Autorizacao = 0;
  std::int32_t Competencia = 0;  // MMYYYY as a number
  std::int32_t Alteracao = 0;
  std::int32_t Sequencia = 0;
  std::int32_t TipoInscricao = 0;
  std::int64_t NumeroInscricao = 0;
  std::string Nome;
  std::string Endereco;
  std::int32_t CEP = 0;
  std::string UF;
  std::int32_t DDD = 0;
  std::int64_t Telefone = 0;
  std::int32_t Ramal = 0;
  std::int32_t TotalEstabelecimentos = 0;
  std::int32_t TotalMovimentacoes = 0;
  std::string FillerA2;

  // Record Z; TipoRegistroZ is empty when there is no contact.
  std::string TipoRegistroZ;
  std::string NomeContato;
  std::string EmailContato;
  std::string InscricaoContato;  // digits

  // Appends an empty establishment record; its index.
  int AddRegB();
  TRegB& GetRegB(int indice);
  const TRegB& GetRegB(int indice) const;
  int RegBCount() const { return static_cast<int>(regs_.size()); }

 private:
  std::deque<TRegB> regs_;
};

// The records of the layout "L2009", positions and kinds of their fields.
const TnRegistroLeiaute& LeiauteCagedA();
const TnRegistroLeiaute& LeiauteCagedB();
const TnRegistroLeiaute& LeiauteCagedC();  // also the correction record X
const TnRegistroLeiaute& LeiauteCagedZ();
