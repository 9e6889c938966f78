#pragma once
// The smallest EDS that loads and passes the checks: [File] and [Device], about 400 bytes.

inline constexpr const char* kTinyEds = "[File]\n"
                                        "        DescText = \"Test\";\n"
                                        "        CreateDate = 01-02-2020;\n"
                                        "        CreateTime = 10:00:00;\n"
                                        "        ModDate = 01-02-2020;\n"
                                        "        ModTime = 10:00:00;\n"
                                        "        Revision = 1.0;\n"
                                        "[Device]\n"
                                        "        VendCode = 1;\n"
                                        "        VendName = \"Vendor\";\n"
                                        "        ProdType = 12;\n"
                                        "        ProdTypeStr = \"Adapter\";\n"
                                        "        ProdCode = 1;\n"
                                        "        MajRev = 1;\n"
                                        "        MinRev = 1;\n"
                                        "        ProdName = \"Product\";\n";
