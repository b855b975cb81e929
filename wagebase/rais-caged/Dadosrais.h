#pragma once
// The RAIS declaration of a base year in memory, as the RAIS run fills it and
// the RAIS screen stores it (RAISREG1 and RAISREG2): one establishment record
// per establishment, service taker or works, each holding the contract rows
// of its employees. The fields carry the names of the table columns.
//
// The widths of the file's fields are those of the public RAIS layout
// (records of 584 characters); LeiauteRaisReg1/2 give them as layout
// records, so the writer refuses a number, code or date that does not fit
// and cuts only the free texts (names, addresses, district, e-mail).
#include <cstdint>
#include <deque>
#include <string>

#include "platform/core/Variant.h"

class TnRegistroLeiaute;

// A leave of a contract row.
struct TAfastamentos {
  std::int32_t Tipo = 0;  // RAIS leave type
  std::int32_t Dias = 0;
  pl::TDateTime Inicio = 0;
  pl::TDateTime Fim = 0;
};

// A contract row (one per location period of a contract).
struct TReg2 {
  double PisPasep = 0;
  std::int32_t CodigoFuncContr = 0;
  std::string NomeEmpreg;
  pl::TDateTime DataNasc = 0;
  std::int32_t Nacionalidade = 0;
  std::int32_t AnoChegada = 0;
  std::int32_t GrauInstr = 0;
  double CPFEmpreg = 0;
  std::string CTPSNumeroSerie;
  pl::TDateTime DataAdmTransf = 0;
  std::string MatriculaeSocial;
  std::uint8_t TipoAdmRais = 0;
  double SalarioContr = 0;
  std::uint8_t TipoSalarioContr = 0;
  double SalarioMinimo = 0;
  std::uint8_t HorasSem = 0;
  std::string CBO;
  std::string TipoVinculo;
  std::int16_t CategeSocial = 0;
  std::uint8_t CodigoDeslig = 0;
  pl::TDateTime DataDeslig = 0;
  double Remun[12] = {};  // RemunJan .. RemunDez
  double Adto13 = 0;
  std::uint8_t MesAdto13 = 0;
  double ParcFinal13 = 0;
  std::uint8_t MesParcelaFinal13 = 0;
  std::uint8_t RacaCor = 0;
  std::int32_t DefFisica = 0;
  std::int32_t Alvara = 0;
  double AvisoInden = 0;
  std::int32_t Sexo = 0;
  std::int32_t PrimAfast = 0;
  pl::TDateTime InicPrimAfast = 0, FimPrimAfast = 0;
  std::int32_t SegAfast = 0;
  pl::TDateTime InicSegAfast = 0, FimSegAfast = 0;
  std::int32_t TercAfast = 0;
  pl::TDateTime InicTercAfast = 0, FimTercAfast = 0;
  std::int32_t DiasAfast = 0;
  std::int32_t Seq = 0;
  bool Valido = false;  // only complete rows are stored
  double FeriasInden = 0;
  double ValorHoraExtInden = 0;
  std::uint8_t MesesHoraExtInden = 0;
  double ValorAcresDataBase = 0;
  std::uint8_t MesesAcresDataBase = 0;
  double ValorOutroAcres = 0;
  std::uint8_t MesesOutroAcres = 0;
  double ValorMultaFGTS = 0;
  std::int64_t InscrFedMensSind1 = 0;
  double ValorMensSind1 = 0;
  std::int64_t InscrFedMensSind2 = 0;
  double ValorMensSind2 = 0;
  std::int64_t InscrFedContrSind = 0;
  double ValorContrSind = 0;
  std::int64_t InscrFedTaxaAssist = 0;
  double ValorTaxaAssist = 0;
  std::int64_t InscrFedCustConfed = 0;
  double ValorCustConfed = 0;
  std::int32_t CodigoMunicTrab = 0;
  std::int32_t HorasTrab[12] = {};  // HorasTrabJan .. HorasTrabDez
  std::uint8_t Sindicalizado = 0;
  std::string TrabalhoParcial;
  std::string TeleTrabalho;
  std::string TrabalhoIntermitente;
  std::string VinculoAprendizGravida;
};

// An establishment record (own company, service taker or works).
class TReg1 {
 public:
  std::int64_t InscrEstab = 0;
  std::string InscrCaepf;
  std::string PrefixoEstab;  // "00" the establishment itself, "01".. its takers and works
  std::string NomeEstab;
  std::string EnderEstab;
  std::int32_t NumeroEnder = 0;
  std::string ComplEnder;
  std::string Bairro;
  std::int32_t Cep = 0;
  std::int32_t CodigoMunicRais = 0;
  std::string NomeMunic;
  std::string SiglaEstado;
  std::int32_t DDDFone = 0;
  std::int32_t NumeroFone = 0;
  std::string EMail;
  std::int32_t AtivFederal = 0;
  std::int32_t NaturJuridica = 0;
  std::uint8_t Propriet = 0;
  std::uint8_t MesDataBase = 0;
  std::int32_t TipoInscr = 0;
  std::int32_t SemMovimento = 0;  // 1: establishment without movement of its own
  std::int64_t CEIVincCNPJ = 0;
  std::uint8_t PorteEmp = 0;
  std::uint8_t OptanteSimples = 0;
  std::int32_t ParticPAT = 0;
  std::int32_t PorcServProp = 0, PorcAdmCozinha = 0, PorcRefConv = 0, PorcRefTransp = 0, PorcCestaAlim = 0,
               PorcAlimConv = 0;
  std::uint8_t EncerAtiv = 0;
  pl::TDateTime DataEncer = 0;
  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoOutEmp = 0;
  std::int64_t InscrFedMensSind = 0;
  double ValorMensSind = 0;
  std::int64_t InscrFedContrSind = 0;
  double ValorContrSind = 0;
  std::int64_t InscrFedTaxaAssist = 0;
  double ValorTaxaAssist = 0;
  std::int64_t InscrFedCustConfed = 0;
  double ValorCustConfed = 0;
  std::uint8_t CentralRecolhSind = 0;
  std::uint8_t Sindicalizada = 0;
  std::string TipoControlePonto;

  // Appends an empty contract row; its index.
  int AddReg2();
  TReg2& GetReg2(int indice);
  const TReg2& GetReg2(int indice) const;
  int TotalReg2() const { return static_cast<int>(regs_.size()); }

 private:
  std::deque<TReg2> regs_;
};

class TRais {
 public:
  // Appends an empty establishment record; its index.
  int AddReg1();
  TReg1& GetReg1(int indice);
  const TReg1& GetReg1(int indice) const;
  int TotalReg1() const { return static_cast<int>(regs_.size()); }

 private:
  std::deque<TReg1> regs_;
};

// The records of the RAIS file: header (0), establishment (1), employee (2)
// and trailer (9), of 584 characters, and the same records of the Genérico
// variant, of 428. Dates are digit fields: "00000000" (or "0000") when there
// is none.
const TnRegistroLeiaute& LeiauteRaisReg0();
const TnRegistroLeiaute& LeiauteRaisReg1();
const TnRegistroLeiaute& LeiauteRaisReg2();
const TnRegistroLeiaute& LeiauteRaisReg9();
const TnRegistroLeiaute& LeiauteRaisReg0Generico();
const TnRegistroLeiaute& LeiauteRaisReg1Generico();
const TnRegistroLeiaute& LeiauteRaisReg2Generico();
const TnRegistroLeiaute& LeiauteRaisReg9Generico();
