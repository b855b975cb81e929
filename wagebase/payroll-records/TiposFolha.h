#pragma once
// Enumerations of a payroll calculation shared by the engine, the shared
// rules and the screens. The stored codes are the enumerators' values.
#include <cstdint>

// Calculation type (column CODIGOTIPOCALC).
enum TnTipoCalculoFolha : std::uint8_t {
  tncfNenhum = 0,
  tncfNormal = 1,
  tncfFolhaApurDifSalRascunhoCalc = 5,
  tncfFolhaDissidioColet = 6,
  tncfFolhaCompl = 7,
  tncfAdiantSal = 8,
  tncfFolhaComplAgrup = 9,
  tncfDistrLucro = 10,
  tncfParticLucroResult = 12,
  tncfAbonoSal = 15,
  tncfDecTerAdiant = 20,
  tncfDecTerSal = 21,
  tncfDecTerCompl = 22,
  tncfDecTerSalMesDif = 23,
  tncfIntermitenteMensal = 40,
  tncfIntermitenteCompl = 41,
  tncfIntermitenteAdiant = 42,
  tncfFerias = 50,
  tncfFeriasColet = 52,
  tncfRescisao = 60,
  tncfRescisaoCompl = 61,
  tncfFeriasRescisao = 62,
  tncfResilicao = 63,
  tncfProvisaoDecTer = 70,
  tncfProvisaoFerias = 71,
  tncfProvisaoFeriasEmDias = 72,
  tncfTranfEmpresa = 80,
};

// Simulation kind of a run; 1..5 are simulations, tsIntermitente is a real run.
enum TnTipoSimulado : std::uint8_t {
  tsNenhum = 0,
  tsCalMen = 1,
  tsCalXml = 2,
  tsCalMedia = 3,
  tsCalMediaComMemCalculo = 4,
  tsRescisaoSimulada = 5,
  tsIntermitente = 6,
};

enum TnMoxPerfilCalculo : std::uint8_t {
  epcNenhum = 0,
  epcProLaboreSemFunc = 1,
  epcCalculoFolhaGeral = 2,
  epcCalculo13Adiantamento = 3,
  epcCalculo13Integral = 4,
  epcCalculoAdtoSalarial = 5,
};

// Operation of which a calculation is a step (tiNenhum: started by a screen).
enum TnIntegrando : std::uint8_t {
  tiNenhum = 0,
  tiRescisao = 1,
  tiResilicao = 2,
  tiIntermitente = 3,
  tiFerias = 4,
  tiFeriasColet = 5,
  tiFeriasProgr = 6,
  tiRescColetiva = 7,
  tiSimulado = 8,
  tiTransfFunc = 9,
};

enum TnTipoRescisao : std::uint8_t {
  tntrNenhum = 0,
  tntrNormal = 1,
  tntrComplementarMesmoMesRescisao = 2,
  tntrComplementarDiferencaRescisao = 3,
  tntrComplementarOutrasVerbas = 4,
  tntrComplementarDissidioColetivo = 5,
};

enum TnTipoCorrecaoRecalImp : std::uint8_t {
  tcriNenhum = 0,
  tcriTransfCentesimalParaSexagesimal = 1,
  tcriMultiplPor60 = 2,
  tcriDivValorPelaBase = 3,
  tcriGerarNovaReferencia = 4,
};

// eSocial indicator of multiple employment (INDMV) of the employee's period:
// 1 contribution on the whole remuneration, 2 on the difference to the
// ceiling, 3 no contribution; 0 when not worked out.
using TnTipoContribuicao = std::uint8_t;

// Tax and calculation kind of an event's incidence.
enum TTipoIncidencia : std::uint8_t { tiINSS = 1, tiINSSEMP = 2, tiFGTS = 3, tiIRRF = 4, tiPIS = 5 };
enum TCalculoIncidencia : std::uint8_t { ticMensal = 1, tic13 = 2, ticFerias = 3, ticLucro = 4 };

// Reference kind of an event (event register column 4).
enum TTipoReferEvento : std::uint8_t {
  treNone = 0,
  treHora = 1,
  treValor = 2,
  trePercentual = 3,
  treDia = 4,
  treUnidade = 5,
  treMedia = 6,
  treImposto = 7,
};

// Kind of an event in the event register.
enum TTipoEvento : std::uint8_t {
  teNone = 0,
  teProvento = 1,
  teVantagem = 2,
  teDesconto = 3,
  teOutros = 4,
  teOutrosProventos = 5,
  teOutrosDescontos = 6,
  teBasesRemunRescisao = 7,
};
